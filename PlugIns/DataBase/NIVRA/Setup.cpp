#include "PlugIns/DataBase/NIVRA/Setup.h"

#include "PlugIns/DataBase/NIVRA/Config.h"
#include "PlugIns/DataBase/NIVRA/ErrorBox.h"
#include "PlugIns/DataBase/NIVRA/FileChooser.h"
#include "PlugIns/DataBase/NIVRA/NIVRASetupDlg.h"
#include "PlugIns/DataBase/NIVRA/PathUtils.h"

namespace
{

std::string StoredPath(const std::string& hostFile)
{
    CIniFile store;
    store.SetFileName(hostFile);
    store.Load();
    return config::GetText(store, config::kConfigPath);
}

// True if the host's file holds the path afterwards.
bool RecordPath(const std::string& hostFile, const std::string& path)
{
    CIniFile store;
    store.SetFileName(hostFile);
    if (!store.Load() && FileExists(hostFile))
        return false; // saving would wipe out settings that we could not read

    const bool isRecorded = store.HasKey(config::kSection, config::kConfigPath) &&
                            config::GetText(store, config::kConfigPath) == path;
    config::SetText(store, config::kConfigPath, path);
    return store.Save() || isRecorded;
}

bool WantsToConfigure(const std::string& path)
{
    return !FileExists(path) || MessageBoxA(nullptr, "Do you want to configure this file?", "NIVRA Setup Q2",
                                            MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace

int RunSetup(const std::string& hostFile)
{
    const std::string storedPath = StoredPath(hostFile);
    MessageBoxA(nullptr, "Please, choose path to the NIVRA configuration file", "NIVRA Setup Q1",
                MB_OK | MB_ICONINFORMATION);
    const std::string path = ChooseFile("Configuration files", "*.ini", storedPath).value_or(storedPath);

    // A host that names no file of its own wants nothing recorded.
    const bool succeeded = hostFile.empty() || RecordPath(hostFile, path);
    if (!succeeded)
        ShowError("Can not save host plug-in file " + hostFile);

    if (WantsToConfigure(path))
    {
        CNIVRASetupDlg dialog(nullptr);
        dialog.m_strConfigPath = path;
        dialog.DoModal();
    }
    return succeeded ? 1 : 0;
}
