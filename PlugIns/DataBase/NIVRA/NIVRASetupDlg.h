#pragma once

#include "framework/IniFile.h"
#include "platform/classlib/Dialog.h"

#include <array>
#include <utility>

/// Shows every parameter of a configuration file, and saves them on OK. If OK is refused or the file
/// cannot be saved, the dialog stays open with all that was entered. One object serves one run.
class CNIVRASetupDlg : public CDialog
{
public:
    explicit CNIVRASetupDlg(CWindow* parent);

    /// To be set before DoModal(). The file need not exist.
    std::string m_strConfigPath;

protected:
    const MessageMap& GetMessageMap() const override;
    void BindControls(CDataExchange* exchange) override;
    BOOL OnInit() override;
    void OnOk() override;

private:
    void OnBrowsePakDir();
    void OnBrowseMapFile();
    void OnBrowseUserInput();
    void OnAddParameter();
    void OnRemoveParameter();
    void OnAddLabel();
    void OnRemoveLabel();

    static std::string GetEditText(const CWindow& edit) { return edit.GetText(); }
    static std::string GetComboText(const CComboBox& list) { return list.GetText(); }

    /// The edits that show a key's text as it is, in the order in which the keys are saved.
    std::array<std::pair<const char*, CEdit*>, 11> TextFields();
    bool ReloadFile();
    void WriteControlsToStore();

    CEdit m_editRlen2;
    CEdit m_editRlen1;
    CEdit m_editRadius2;
    CEdit m_editRadius1;
    CEdit m_editAlpha2;
    CEdit m_editAlpha1;
    CButton m_checkCollect;
    CEdit m_editNodeY;
    CEdit m_editNodeX;
    CEdit m_editUserIn;
    CEdit m_editPakDir;
    CListBox m_listParams;
    CListBox m_listLabels;
    CEdit m_editParam;
    CEdit m_editPakMap;
    CEdit m_editLabel;
    CComboBox m_comboTopol;
    CComboBox m_comboNeigh;
    CIniFile m_ini;
    bool m_wasUnreadable = false; // the controls never showed what the file holds
};
