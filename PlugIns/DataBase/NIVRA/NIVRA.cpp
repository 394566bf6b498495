// The database plug-in's entry point and exports. They may be called in any order, keep no state,
// run on the caller's thread, and let no exception out.
#include "PlugIns/DataBase/NIVRA/Analysis.h"
#include "PlugIns/DataBase/NIVRA/Config.h"
#include "PlugIns/DataBase/NIVRA/ErrorBox.h"
#include "PlugIns/DataBase/NIVRA/Setup.h"
#include "PlugIns/DataBase/NIVRA/Training.h"
#include "platform/FileLock.h"
#include "platform/classlib/Extension.h"

namespace
{

constexpr int kDatabasePlugin = 3;

ExtensionModule g_module = {"NIVRA.DLL"};

// For a handler to call: shows what it has caught, if even that can be done, and gives 0.
int FailWithException()
try
{
    try
    {
        throw;
    }
    catch (const std::bad_alloc&)
    {
        return FailWith("Not enough memory");
    }
    catch (...)
    {
        return FailWith("Unexpected error");
    }
}
catch (...)
{
    return 0;
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    return ExtensionDllMain(g_module, instance, reason);
}

extern "C" int GetType()
{
    return kDatabasePlugin;
}

/// Replaces the host's string by the version text. The result 0 is no failure; hosts expect it.
extern "C" int GetInfo(std::string& info)
try
{
    info = "NIVRA ver $Revision: 1.3 $ (Debug)";
    return 0;
}
catch (...)
{
    return 0;
}

extern "C" int Init()
{
    return 1;
}

extern "C" int Done()
{
    return 1;
}

/// Lets the user choose and edit the configuration file, and records its path in `hostFile`, the
/// host's plug-in file. Returns 1, whatever the user cancels; or 0 for a null `hostFile`, and after
/// an error box for one that could not be saved and is left as it was.
extern "C" int SetupDll(const char* hostFile)
try
{
    return hostFile ? RunSetup(hostFile) : 0;
}
catch (...)
{
    return FailWithException();
}

/// Trains a map on the collection's objects or places them on one, as the configuration file says
/// that the collection's settings name. While a map program runs, the host's messages are pumped.
/// Returns 1; or 0 after an error box or a stopped training, the features set until then staying.
extern "C" int Analyze(CCollection* collection)
try
{
    collection->AddMessage("NIVRA is started");
    collection->SetProgress(kTrainingStage, 0);

    CIniFile store;
    store.SetFileName(config::GetText(*collection->GetSettings(), config::kConfigPath));
    store.Load();
    if (store.GetSectionCount() == 0)
        return FailWith("Empty configuration file");

    // Runs on one map share its data and result files.
    const CFileLock lock(config::GetText(store, config::kMap));
    if (lock.IsHeldByAnother())
        return FailWith("The map is in use by another run");

    return config::GetNumber(store, config::kCollect) != 0 ? TrainMap(collection, &store)
                                                           : AnalyzeWithMap(collection, &store);
}
catch (...)
{
    return FailWithException();
}
