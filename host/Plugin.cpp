/*
 * Loads a plug-in library, asks it for its kind and fetches the entry points that this kind needs.
 * The constructor does all of this and throws if a step fails, so Run() can use the stored
 * pointers without testing them. GetVersionText() and Setup() look up their exports only when they
 * are called.
 */
#include "host/Plugin.h"

#include "host/Failure.h"
#include "platform/ExactNames.h"
#include "platform/SystemError.h"

namespace
{

HMODULE Load(const std::string& path)
{
    const std::string failure = "cannot load the plug-in '" + path + "': ";
    if (!CIniFile::FileExists(path))
        throw CFailure(failure + "there is no such file");

    HMODULE library = LoadExactLibrary(path);
    if (!library)
    {
        const std::string cause = LastErrorText();
        // Only the first line of the system's text is kept, since that text ends with a line
        // break; without a break, the whole text stays.
        throw CFailure(failure + (cause.empty() ? "it is no library for this system"
                                                : cause.substr(0, cause.find_first_of("\r\n"))));
    }
    return library;
}

} // namespace

template <class... Arguments>
auto CPlugin::Find(const char* name) const -> int (*)(Arguments...)
{
    const FARPROC address = GetProcAddress(m_library.get(), name);
    if (!address)
        throw CFailure("'" + m_path + "' is no plug-in: it does not export " + name);
    return reinterpret_cast<int (*)(Arguments...)>(reinterpret_cast<void (*)()>(address));
}

CPlugin::CPlugin(const std::string& path) : m_path(path), m_library(Load(path), FreeLibrary)
{
    const int kind = Find<>("GetType")();
    // Checked before the cast, so that m_kind holds nothing but 3 or 4.
    if (kind != kDatabase && kind != kFeature)
        throw CFailure("'" + m_path + "' is no plug-in of a known kind: GetType gives " +
                       std::to_string(kind));
    m_kind = static_cast<Kind>(kind);

    m_work = Find<CCollection*>(m_kind == kFeature ? "ExtractFeature" : "Analyze");
    if (m_kind == kDatabase)
    {
        m_init = Find<>("Init");
        m_done = Find<>("Done");
    }
}

std::string CPlugin::GetVersionText() const
{
    std::string text;
    Find<std::string&>("GetInfo")(text); // its result tells nothing: some plug-ins give 0, some 1
    return text;
}

bool CPlugin::Setup(const std::string& settingsPath) const
{
    return Find<const char*>("SetupDll")(settingsPath.c_str()) != 0;
}

bool CPlugin::Run(CCollection& collection) const
{
    if (m_kind == kFeature)
        return m_work(&collection) != 0;

    // After a failed start neither the work nor m_done() runs.
    if (m_init() == 0)
        return false;
    const bool succeeded = m_work(&collection) != 0;
    // m_done() stands left of && so that it also runs when the work has failed.
    return m_done() != 0 && succeeded;
}
