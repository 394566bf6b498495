#include "platform/classlib/OpenFileDialog.h"

#include "platform/ExactNames.h"

#include <algorithm>
#include <utility>

COpenFileDialog::COpenFileDialog(std::string defaultExtension, std::string initialName, DWORD flags,
                                 std::string filter, CWindow* parent)
    : CCommonDialog(parent), m_defaultExtension(std::move(defaultExtension)), m_path(std::move(initialName)),
      m_flags(flags), m_filter(std::move(filter))
{
    std::replace(m_filter.begin(), m_filter.end(), '|', '\0');
}

int COpenFileDialog::DoModal()
{
    char path[4096] = {};
    if (m_path.size() < sizeof path)
        m_path.copy(path, m_path.size());

    OPENFILENAMEA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = PrepareModal();
    request.lpstrFilter = m_filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = sizeof path;
    // Or browsing would change what every relative path in the process means.
    request.Flags = m_flags | OFN_NOCHANGEDIR;
    request.lpstrDefExt = m_defaultExtension.c_str();

    bool isChosen = GetExactOpenFileName(&request);
    // Windows does not even open the dialog on an initial name that it dislikes.
    if (!isChosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME)
    {
        path[0] = '\0';
        isChosen = GetExactOpenFileName(&request);
    }
    FinishModal();

    if (!isChosen)
        return IDCANCEL;
    m_path = path;
    return IDOK;
}
