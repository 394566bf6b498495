#pragma once

#include "platform/classlib/Dialog.h"

/// The system's dialog for choosing a file to open.
class COpenFileDialog : public CCommonDialog
{
public:
    /// `filter` is pairs of description and pattern, each followed by "|". `flags` are OFN_ values.
    COpenFileDialog(std::string defaultExtension, std::string initialName, DWORD flags, std::string filter,
                    CWindow* parent);

    /// IDOK or IDCANCEL.
    int DoModal() override;

    /// After IDOK, the full path of the chosen file.
    const std::string& GetPathName() const { return m_path; }

private:
    std::string m_defaultExtension;
    std::string m_path;
    DWORD m_flags;
    std::string m_filter;
};
