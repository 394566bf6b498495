#include "PlugIns/DataBase/NIVRA/NIVRASetupDlg.h"

#include "PlugIns/DataBase/NIVRA/Config.h"
#include "PlugIns/DataBase/NIVRA/ErrorBox.h"
#include "PlugIns/DataBase/NIVRA/FileChooser.h"
#include "PlugIns/DataBase/NIVRA/FolderDialog.h"
#include "PlugIns/DataBase/NIVRA/PathUtils.h"
#include "PlugIns/DataBase/NIVRA/Resource.h"
#include "framework/Helpers.h"

#include <algorithm>

namespace
{

void SelectOrFirst(CComboBox& list, const std::string& item)
{
    list.Select(std::max(list.FindItem(item), 0));
}

void AddItems(CListBox& list, const std::vector<std::string>& items)
{
    for (const std::string& item : items)
        list.AddItem(item);
}

std::vector<std::string> NonEmptyItems(const CListBox& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        if (std::string item = list.GetItem(i); !item.empty())
            items.push_back(std::move(item));
    }
    return items;
}

void MoveTextToList(CEdit& edit, CListBox& list)
{
    list.AddItem(edit.GetText());
    edit.SetText("");
}

void RemoveSelected(CListBox& list)
{
    if (const int index = list.GetSelection(); index >= 0)
        list.DeleteItem(index);
}

void BrowseForFile(CEdit& edit, const char* pattern)
{
    if (const std::optional<std::string> path = ChooseFile("Map files", pattern, edit.GetText()))
        edit.SetText(*path);
}

} // namespace

CNIVRASetupDlg::CNIVRASetupDlg(CWindow* parent) : CDialog(IDD_NIVRA_SETUP, parent) {}

const MessageMap& CNIVRASetupDlg::GetMessageMap() const
{
    static const MessageMap kMap = {
        &this->CDialog::GetMessageMap(),
        {
            MessageMap::OnClick(IDC_BROWSE_PAK_DIR, &CNIVRASetupDlg::OnBrowsePakDir),
            MessageMap::OnClick(IDC_BROWSE_PAK_MAP, &CNIVRASetupDlg::OnBrowseMapFile),
            MessageMap::OnClick(IDC_BROWSE_USER_IN, &CNIVRASetupDlg::OnBrowseUserInput),
            MessageMap::OnClick(IDC_PARAM_ADD, &CNIVRASetupDlg::OnAddParameter),
            MessageMap::OnClick(IDC_PARAM_REMOVE, &CNIVRASetupDlg::OnRemoveParameter),
            MessageMap::OnClick(IDC_LABEL_ADD, &CNIVRASetupDlg::OnAddLabel),
            MessageMap::OnClick(IDC_LABEL_REMOVE, &CNIVRASetupDlg::OnRemoveLabel),
        }};
    return kMap;
}

void CNIVRASetupDlg::BindControls(CDataExchange* exchange)
{
    CDialog::BindControls(exchange);
    exchange->Bind(IDC_RLEN2, m_editRlen2);
    exchange->Bind(IDC_RLEN1, m_editRlen1);
    exchange->Bind(IDC_RADIUS2, m_editRadius2);
    exchange->Bind(IDC_RADIUS1, m_editRadius1);
    exchange->Bind(IDC_ALPHA2, m_editAlpha2);
    exchange->Bind(IDC_ALPHA1, m_editAlpha1);
    exchange->Bind(IDC_COLLECT, m_checkCollect);
    exchange->Bind(IDC_NODE_Y, m_editNodeY);
    exchange->Bind(IDC_NODE_X, m_editNodeX);
    exchange->Bind(IDC_USER_IN, m_editUserIn);
    exchange->Bind(IDC_PAK_DIR, m_editPakDir);
    exchange->Bind(IDC_PARAM_LIST, m_listParams);
    exchange->Bind(IDC_LABEL_LIST, m_listLabels);
    exchange->Bind(IDC_PARAM_EDIT, m_editParam);
    exchange->Bind(IDC_PAK_MAP, m_editPakMap);
    exchange->Bind(IDC_LABEL_EDIT, m_editLabel);
    exchange->Bind(IDC_TOPOL, m_comboTopol);
    exchange->Bind(IDC_NEIGH, m_comboNeigh);
}

std::array<std::pair<const char*, CEdit*>, 11> CNIVRASetupDlg::TextFields()
{
    return {{
        {config::kPakDir, &m_editPakDir},
        {config::kMap, &m_editPakMap},
        {config::kUserInput, &m_editUserIn},
        {config::kNodeX, &m_editNodeX},
        {config::kNodeY, &m_editNodeY},
        {config::kAlpha1, &m_editAlpha1},
        {config::kAlpha2, &m_editAlpha2},
        {config::kRadius1, &m_editRadius1},
        {config::kRadius2, &m_editRadius2},
        {config::kRlen1, &m_editRlen1},
        {config::kRlen2, &m_editRlen2},
    }};
}

BOOL CNIVRASetupDlg::OnInit()
{
    CDialog::OnInit();
    m_ini.SetFileName(m_strConfigPath);
    m_wasUnreadable = !m_ini.Load() && FileExists(m_strConfigPath);

    for (const auto& [key, edit] : TextFields())
        edit->SetText(config::GetText(m_ini, key));
    m_checkCollect.SetChecked(config::GetNumber(m_ini, config::kCollect) != 0);
    SelectOrFirst(m_comboNeigh, config::GetText(m_ini, config::kNeighbourhood));
    SelectOrFirst(m_comboTopol, config::GetText(m_ini, config::kTopology));
    AddItems(m_listParams, config::GetList(m_ini, config::kParameters));
    AddItems(m_listLabels, config::GetList(m_ini, config::kLabels));
    return TRUE;
}

void CNIVRASetupDlg::OnOk()
{
    if (LeadingInt(GetEditText(m_editNodeX)) == 0 || LeadingInt(GetEditText(m_editNodeY)) == 0)
    {
        ShowMessage("Number of nodes is incorrect", MB_OK);
        return;
    }

    if (ReloadFile())
    {
        WriteControlsToStore();
        if (m_ini.Save())
            return CDialog::OnOk();
    }
    ShowError("Can not save configuration file " + m_ini.GetFileName(), GetHandle());
}

// The other sections may have changed while the dialog was open. False if saving would overwrite
// something that we have not seen.
bool CNIVRASetupDlg::ReloadFile()
{
    return !FileExists(m_ini.GetFileName()) || (!m_wasUnreadable && m_ini.Load());
}

void CNIVRASetupDlg::WriteControlsToStore()
{
    // The file may be the host's plug-in file too, and must then go on naming itself.
    const bool hasConfigPath = m_ini.HasKey(config::kSection, config::kConfigPath);
    const std::string configPath = config::GetText(m_ini, config::kConfigPath);

    config::RemoveAllKeys(m_ini);
    for (const auto& [key, edit] : TextFields())
        config::SetText(m_ini, key, GetEditText(*edit));
    config::SetText(m_ini, config::kNeighbourhood, GetComboText(m_comboNeigh));
    config::SetText(m_ini, config::kTopology, GetComboText(m_comboTopol));
    m_ini.SetInt(config::kSection, config::kCollect, m_checkCollect.IsChecked() ? 1 : 0, true);
    config::SetList(m_ini, config::kParameters, NonEmptyItems(m_listParams));
    config::SetList(m_ini, config::kLabels, NonEmptyItems(m_listLabels));
    if (hasConfigPath)
        config::SetText(m_ini, config::kConfigPath, configPath);
}

void CNIVRASetupDlg::OnBrowsePakDir()
{
    CFolderDialog chooser("NIVRA Setup choose SOM-PAK directory", GetEditText(m_editPakDir).c_str(), this,
                          BIF_RETURNONLYFSDIRS);
    if (chooser.DoModal() == IDOK)
        m_editPakDir.SetText(chooser.GetFolderPath());
}

void CNIVRASetupDlg::OnBrowseMapFile()
{
    BrowseForFile(m_editPakMap, "*.cod");
}

void CNIVRASetupDlg::OnBrowseUserInput()
{
    BrowseForFile(m_editUserIn, "*.inp");
}

void CNIVRASetupDlg::OnAddParameter()
{
    MoveTextToList(m_editParam, m_listParams);
}

void CNIVRASetupDlg::OnRemoveParameter()
{
    RemoveSelected(m_listParams);
}

void CNIVRASetupDlg::OnAddLabel()
{
    MoveTextToList(m_editLabel, m_listLabels);
}

void CNIVRASetupDlg::OnRemoveLabel()
{
    RemoveSelected(m_listLabels);
}
