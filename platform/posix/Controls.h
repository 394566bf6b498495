#pragma once

#include "platform/posix/Dialogs.h"

#include <string>
#include <vector>

namespace posix
{

/// One item of a dialog template, and its state while the dialog runs.
struct Control : Window
{
    enum Kind
    {
        kLabel,
        kGroup,
        kEdit,
        kButton,
        kCheckBox,
        kList,
        kDropDown,
    };

    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// The index of the item with this whole text, or else with it in another case; -1 if there is none.
    int FindItem(const std::string& item) const;

    Kind kind = kLabel;
    int id = 0;
    DWORD style = 0;
    int x = 0; // in dialog units
    int y = 0;
    int width = 0;
    int height = 0;

    std::string text;
    bool isChecked = false;
    std::vector<std::string> items;
    int selection = -1;
};

struct DialogTemplate
{
    std::string caption;
    std::vector<Control> controls;
};

DialogTemplate ReadDialogTemplate(const void* bytes);

} // namespace posix
