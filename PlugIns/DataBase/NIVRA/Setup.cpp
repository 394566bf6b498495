#include "PlugIns/DataBase/NIVRA/Setup.h"

#include "PlugIns/DataBase/NIVRA/Config.h"
#include "PlugIns/DataBase/NIVRA/ErrorBox.h"
#include "PlugIns/DataBase/NIVRA/FileChooser.h"
#include "PlugIns/DataBase/NIVRA/NIVRASetupDlg.h"
#include "PlugIns/DataBase/NIVRA/PathUtils.h"
#include "platform/Paths.h"

namespace
{

// True if the host's file holds the path afterwards.
bool RecordPath(CIniFile& hostStore, const std::string& path)
{
    const bool isRecorded = hostStore.HasKey(config::kSection, config::kConfigPath) &&
                            config::GetText(hostStore, config::kConfigPath) == path;
    config::SetText(hostStore, config::kConfigPath, path);
    return hostStore.Save() || isRecorded;
}

bool WantsToConfigure(const std::string& path)
{
    return !FileExists(path) || MessageBoxA(nullptr, "Do you want to configure this file?", "NIVRA Setup Q2",
                                            MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace

int RunSetup(const std::string& hostFile)
{
    CIniFile hostStore;
    hostStore.SetFileName(AbsolutePath(hostFile)); // on some systems, browsing changes the current folder
    // Saving such a file would wipe out the settings that we could not read.
    const bool isUnreadable = !hostStore.Load() && FileExists(hostFile);
    const std::string storedPath = config::GetText(hostStore, config::kConfigPath);

    MessageBoxA(nullptr, "Please, choose path to the NIVRA configuration file", "NIVRA Setup Q1",
                MB_OK | MB_ICONINFORMATION);
    const std::string path = ChooseFile("Configuration files", "*.ini", storedPath).value_or(storedPath);

    // A host that names no file of its own wants nothing recorded.
    const bool succeeded = hostFile.empty() || (!isUnreadable && RecordPath(hostStore, path));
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
