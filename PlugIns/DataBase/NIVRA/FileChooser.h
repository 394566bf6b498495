#pragma once

#include "platform/classlib/OpenFileDialog.h"

#include <optional>

/// Lets the user pick a file, or name one that does not exist yet. `pattern` is like "*.ini".
/// Gives its full path, or nothing if the user cancels.
inline std::optional<std::string> ChooseFile(const std::string& description, const std::string& pattern,
                                             const std::string& initialName)
{
    COpenFileDialog dialog(pattern, initialName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           description + '(' + pattern + ")|" + pattern + "|All Files (*.*)|*.*|", nullptr);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}
