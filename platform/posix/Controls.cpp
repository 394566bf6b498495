#include "platform/posix/Controls.h"

#include <algorithm>
#include <strings.h>

namespace posix
{
namespace
{

constexpr WORD kNumberFollows = 0xFFFF;

// A template is a sequence of 16-bit words.
class CTemplateReader
{
public:
    explicit CTemplateReader(const void* bytes) : m_words(static_cast<const WORD*>(bytes)) {}

    WORD Word() { return m_words[m_position++]; }
    int Short() { return static_cast<std::int16_t>(Word()); }
    DWORD DoubleWord()
    {
        const DWORD low = Word();
        return low | DWORD{Word()} << 16;
    }
    void Skip(std::size_t words) { m_position += words; }
    void AlignToDoubleWord() { Skip(m_position % 2); }

    // ASCII only.
    std::string Text()
    {
        std::string text;
        while (const WORD character = Word())
            text += character < 128 ? static_cast<char>(character) : '?';
        return text;
    }

    // Where either may stand; a name gives 0.
    WORD NumberOrName()
    {
        if (m_words[m_position] == kNumberFollows)
        {
            Skip(1);
            return Word();
        }
        Text();
        return 0;
    }

private:
    const WORD* m_words;
    std::size_t m_position = 0;
};

Control::Kind KindOf(WORD windowClass, DWORD style)
{
    constexpr WORD kButtonClass = 0x80;
    constexpr WORD kEditClass = 0x81;
    constexpr WORD kListBoxClass = 0x83;
    constexpr WORD kComboBoxClass = 0x85;
    constexpr DWORD kButtonKindBits = 0xF;

    switch (windowClass)
    {
    case kButtonClass:
        if ((style & kButtonKindBits) == BS_GROUPBOX)
            return Control::kGroup;
        return (style & kButtonKindBits) == BS_AUTOCHECKBOX ? Control::kCheckBox : Control::kButton;
    case kEditClass:
        return Control::kEdit;
    case kListBoxClass:
        return Control::kList;
    case kComboBoxClass:
        return Control::kDropDown;
    default:
        return Control::kLabel;
    }
}

Control ReadControl(CTemplateReader& reader)
{
    Control control;
    reader.AlignToDoubleWord();
    control.style = reader.DoubleWord();
    reader.Skip(2); // the extended style
    for (int* measure : {&control.x, &control.y, &control.width, &control.height})
        *measure = reader.Short();
    control.id = reader.Short();
    control.kind = KindOf(reader.NumberOrName(), control.style);
    control.text = reader.Text();
    reader.Skip(reader.Word() / sizeof(WORD)); // the creation data
    return control;
}

LRESULT CopyText(const std::string& text, std::size_t bufferSize, LPARAM buffer)
{
    char* characters = reinterpret_cast<char*>(buffer);
    const std::size_t length = text.copy(characters, bufferSize - 1);
    characters[length] = '\0';
    return static_cast<LRESULT>(length);
}

} // namespace

LRESULT Control::Receive(UINT message, WPARAM wParam, LPARAM lParam)
{
    constexpr LRESULT kError = -1;
    const char* argument = reinterpret_cast<const char*>(lParam);
    const bool isItem = wParam < items.size();
    const std::string shown = kind == kDropDown && selection >= 0 ? items[selection] : text;

    switch (message)
    {
    case WM_SETTEXT:
        text = argument;
        return TRUE;
    case WM_GETTEXT:
        return CopyText(shown, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(shown.size());
    case BM_SETCHECK:
        isChecked = wParam != 0;
        return 0;
    case BM_GETCHECK:
        return isChecked;
    case LB_ADDSTRING:
    case CB_ADDSTRING:
        items.emplace_back(argument);
        return static_cast<LRESULT>(items.size()) - 1;
    case LB_DELETESTRING:
        if (!isItem)
            return kError;
        items.erase(items.begin() + static_cast<int>(wParam));
        selection = -1;
        return static_cast<LRESULT>(items.size());
    case LB_GETCOUNT:
        return static_cast<LRESULT>(items.size());
    case LB_GETTEXT:
        return isItem ? CopyText(items[wParam], std::string::npos, lParam) : kError;
    case LB_GETTEXTLEN:
        return isItem ? static_cast<LRESULT>(items[wParam].size()) : kError;
    case LB_GETCURSEL:
        return selection;
    case CB_SETCURSEL:
        return selection = isItem ? static_cast<int>(wParam) : -1;
    case CB_FINDSTRINGEXACT:
        return FindItem(argument);
    default:
        return 0;
    }
}

int Control::FindItem(const std::string& item) const
{
    auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end())
    {
        found = std::find_if(items.begin(), items.end(), [&](const std::string& other) {
            return strcasecmp(other.c_str(), item.c_str()) == 0;
        });
    }
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

DialogTemplate ReadDialogTemplate(const void* bytes)
{
    CTemplateReader reader(bytes);
    const DWORD style = reader.DoubleWord();
    reader.Skip(2); // the extended style
    const WORD count = reader.Word();
    reader.Skip(4);        // place and size
    reader.NumberOrName(); // the menu
    reader.NumberOrName(); // the window class

    DialogTemplate dialog;
    dialog.caption = reader.Text();
    if (style & DS_SETFONT)
    {
        reader.Skip(1);
        reader.Text();
    }
    for (WORD i = 0; i < count; ++i)
        dialog.controls.push_back(ReadControl(reader));
    return dialog;
}

} // namespace posix
