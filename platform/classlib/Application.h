#pragma once

#include "platform/Win32.h"

#include <string>

/// The host's application object. A host creates one, and may derive from it to handle messages
/// its own way; until it does, a nameless one stands in.
class CApplication
{
public:
    /// `name` is the caption of message boxes that have none of their own.
    explicit CApplication(std::string name);
    virtual ~CApplication();
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    static CApplication& Current();

    const std::string& GetName() const { return m_name; }

    /// A message box that the active window owns, with the name as its caption.
    int ShowMessage(const char* text, UINT type) const;

    /// Takes one message from the thread's queue and dispatches it. False for the request to quit.
    virtual bool PumpMessage();

private:
    std::string m_name;
    CApplication* m_previous;
};
