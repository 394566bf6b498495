#pragma once

#include "framework/Collection.h"
#include "platform/Win32.h"

#include <memory>
#include <string>
#include <type_traits>

/// A loaded plug-in, known by its exports alone. Throws CFailure for a library that is none.
class CPlugin
{
public:
    enum Kind
    {
        kDatabase = 3,
        kFeature = 4,
    };

    explicit CPlugin(const std::string& path);

    const std::string& GetPath() const { return m_path; }
    Kind GetKind() const { return m_kind; }
    std::string GetVersionText() const;

    /// Both are false if the plug-in reports a failure.
    bool Setup(const std::string& settingsPath) const;
    bool Run(CCollection& collection) const;

private:
    template <class... Arguments>
    auto Find(const char* name) const -> int (*)(Arguments...);

    std::string m_path;
    std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> m_library;
    Kind m_kind = kFeature;
    int (*m_init)() = nullptr; // a feature plug-in has neither
    int (*m_done)() = nullptr;
    int (*m_work)(CCollection*) = nullptr;
};
