#include "platform/posix/Dialogs.h"

#include "platform/Console.h"
#include "platform/posix/Entries.h"
#include "platform/posix/FormLayout.h"

#include <charconv>
#include <optional>

namespace
{

using posix::Control;
using posix::FormField;

constexpr char kInstructions[] =
    "Enter a number to press that button, switch that box, or change that value.\n"
    "  N VALUE   changes a value in one go; in a list it picks an item, by number or text\n"
    "  N=        empties a text\n"
    "An empty line shows the form again. The end of input (Ctrl-D) is Cancel.\n";

// The index of entry number `text`, if it is one from 1 to `count`; otherwise -1.
int IndexFor(const std::string& text, std::size_t count)
{
    std::size_t number = 0;
    const char* end = text.data() + text.size();
    const bool isNumber = std::from_chars(text.data(), end, number).ptr == end;
    return isNumber && number >= 1 && number <= count ? static_cast<int>(number) - 1 : -1;
}

std::string ItemsText(const Control& list)
{
    std::string text;
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i)
    {
        const std::string item = std::to_string(i + 1) + " \"" + list.items[i] + '"';
        text += (i > 0 ? ", " : "") + item + (i == list.selection ? " (picked)" : "");
    }
    return text.empty() ? "none" : text;
}

std::string FieldText(const FormField& field)
{
    const Control& control = *field.control;
    switch (control.kind)
    {
    case Control::kButton:
        return "< " + field.label + " >";
    case Control::kCheckBox:
        return (control.isChecked ? "[x] " : "[ ] ") + field.label;
    case Control::kEdit:
        return field.label + ": \"" + control.text + (control.style & ES_READONLY ? "\" (read-only)" : "\"");
    default:
        return field.label + ": " + ItemsText(control);
    }
}

class CForm : public Window
{
public:
    CForm(const void* dialogTemplate, DLGPROC procedure)
        : m_dialog(posix::ReadDialogTemplate(dialogTemplate)),
          m_sections(posix::LayOutForm(m_dialog.controls)), m_procedure(procedure)
    {
        for (const posix::FormSection& section : m_sections)
            m_fields.insert(m_fields.end(), section.fields.begin(), section.fields.end());
    }

    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return m_procedure(this, message, wParam, lParam);
    }

    HWND FindControl(int id)
    {
        for (Control& control : m_dialog.controls)
        {
            if (control.id == id)
                return &control;
        }
        return nullptr;
    }

    void End(INT_PTR result) { m_result = result; }

    INT_PTR Run(LPARAM parameter)
    {
        Receive(WM_INITDIALOG, 0, parameter);
        Show();
        while (!m_result)
        {
            const std::optional<std::string> entry = posix::AskForEntry("> ");
            if (!entry)
            {
                Press(IDCANCEL);
                break; // even if the dialog declines: there is nobody left to ask
            }
            const std::vector<std::string> before = Lines();
            Obey(*entry);
            ShowChangesSince(before);
        }
        return m_result.value_or(IDCANCEL);
    }

private:
    // One for each field.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const FormField& field : m_fields)
        {
            const std::string number = std::to_string(lines.size() + 1);
            lines.push_back(std::string(4 - number.size(), ' ') + number + "  " + FieldText(field) +
                            (field.hint.empty() ? "" : "   " + field.hint) + '\n');
        }
        return lines;
    }

    void Show() const
    {
        const std::vector<std::string> lines = Lines();
        auto line = lines.begin();
        std::string form = "\n##### " + m_dialog.caption + " #####\n";
        for (const posix::FormSection& section : m_sections)
        {
            form += section.group && !section.group->text.empty() ? '\n' + section.group->text + '\n' : "\n";
            for (std::size_t i = 0; i < section.fields.size(); ++i)
                form += *line++;
            form += section.notes;
        }
        console::Print(form + '\n' + kInstructions);
    }

    void ShowChangesSince(const std::vector<std::string>& before) const
    {
        const std::vector<std::string> lines = Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            if (lines[i] != before[i])
                console::Print(lines[i]);
        }
    }

    void Obey(const std::string& entry)
    {
        const std::size_t start = entry.find_first_not_of(' ');
        if (start == std::string::npos)
            return Show();

        const std::size_t end = entry.find_first_of(" =", start);
        const int index = IndexFor(entry.substr(start, end - start), m_fields.size());
        if (index < 0)
            return console::Print("Please begin with a number from 1 to " + std::to_string(m_fields.size()) +
                                  ".\n");

        std::optional<std::string> value;
        if (const std::size_t rest = entry.find_first_not_of(' ', end); rest != std::string::npos)
        {
            value = entry.substr(entry[rest] == '=' ? rest + 1 : rest);
            if (rest != end) // only "N=" takes the value exactly as it stands
                value->erase(0, value->find_first_not_of(' '));
        }
        Operate(m_fields[index], value);
    }

    void Operate(const FormField& field, std::optional<std::string> value)
    {
        Control& control = *field.control;
        if (control.kind == Control::kButton || control.kind == Control::kCheckBox)
        {
            if (value)
                return console::Print("This takes no value; enter its number alone.\n");
            control.isChecked = control.kind == Control::kCheckBox && !control.isChecked;
            return Press(control.id);
        }
        if (control.kind == Control::kEdit && (control.style & ES_READONLY))
            return console::Print("This cannot be typed; use the button beside it.\n");

        if (!value)
        {
            value = posix::AskForEntry(FieldText(field) +
                                       (control.kind == Control::kEdit ? "\nNew text" : "\nItem to pick") +
                                       " (Enter changes nothing): ");
            if (!value || value->empty())
                return;
        }
        if (control.kind == Control::kEdit)
            control.text = *value;
        else
            Pick(control, *value);
    }

    static void Pick(Control& list, const std::string& numberOrText)
    {
        int index = IndexFor(numberOrText, list.items.size());
        if (index < 0)
            index = list.FindItem(numberOrText);
        if (index < 0)
            return console::Print("There is no such item. The items are: " + ItemsText(list) + '\n');
        list.selection = index;
    }

    void Press(int id) { Receive(WM_COMMAND, WPARAM{BN_CLICKED} << 16 | LOWORD(id), 0); }

    posix::DialogTemplate m_dialog;
    std::vector<posix::FormSection> m_sections;
    std::vector<FormField> m_fields; // of all sections, as they are numbered
    DLGPROC m_procedure;
    std::optional<INT_PTR> m_result;
};

} // namespace

INT_PTR DialogBoxIndirectParamA(HINSTANCE /*instance*/, LPCDLGTEMPLATEA dialogTemplate, HWND /*owner*/,
                                DLGPROC procedure, LPARAM parameter)
{
    return CForm(dialogTemplate, procedure).Run(parameter);
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    dynamic_cast<CForm&>(*dialog).End(result);
    return TRUE;
}

HWND GetDlgItem(HWND dialog, int id)
{
    return dynamic_cast<CForm&>(*dialog).FindControl(id);
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return window ? window->Receive(message, wParam, lParam) : 0;
}

HWND GetActiveWindow()
{
    return nullptr;
}
