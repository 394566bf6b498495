#include "platform/posix/FormLayout.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace posix
{
namespace
{

// In dialog units.
constexpr int kLineHeight = 14;
constexpr int kAdjacent = 4;

bool IsField(const Control& control)
{
    return control.kind != Control::kLabel && control.kind != Control::kGroup;
}

// Whether `other` lies on the control's first line. A drop-down list's height includes its open list.
bool SharesLine(const Control& control, const Control& other)
{
    const int middle = other.y + std::min(other.height, kLineHeight) / 2;
    return middle >= control.y && middle < control.y + std::min(control.height, kLineHeight);
}

class CPlaces
{
public:
    explicit CPlaces(const std::vector<Control>& controls) : m_controls(controls) {}

    const Control* GroupOf(const Control& control) const
    {
        return Find([&](const Control& group) {
            return group.kind == Control::kGroup && control.x >= group.x &&
                   control.x < group.x + group.width && control.y >= group.y &&
                   control.y < group.y + group.height;
        });
    }

    FormField Describe(Control& field)
    {
        if (field.kind == Control::kCheckBox)
            return {&field, field.text, {}};
        if (field.kind != Control::kButton)
            return {&field, LabelOf(field), Use(Beside(field, Control::kLabel, +1))};

        // A button without a word on it is explained by the field that it stands beside.
        const bool hasWords = std::any_of(field.text.begin(), field.text.end(),
                                          [](unsigned char c) { return std::isalnum(c); });
        const Control* neighbour = hasWords ? nullptr : Beside(field, Control::kEdit, -1);
        return {&field, field.text, neighbour ? "for \"" + LabelOf(*neighbour) + '"' : ""};
    }

    // After every field has been described.
    std::string NotesOf(const Control* group) const
    {
        std::string notes;
        for (const Control& control : m_controls)
        {
            if (group && control.kind == Control::kLabel && GroupOf(control) == group &&
                m_used.count(&control) == 0)
                notes += control.text + '\n';
        }
        return notes;
    }

private:
    template <class Predicate>
    const Control* Find(Predicate matches) const
    {
        const auto found = std::find_if(m_controls.begin(), m_controls.end(), matches);
        return found == m_controls.end() ? nullptr : &*found;
    }

    // The nearest of a kind on the same line and in the same group, to the left (-1) or right (+1).
    const Control* Beside(const Control& control, Control::Kind kind, int direction) const
    {
        const auto distance = [&](const Control& other) { return (other.x - control.x) * direction; };
        const Control* nearest = nullptr;
        for (const Control& other : m_controls)
        {
            if (other.kind == kind && SharesLine(control, other) && GroupOf(other) == GroupOf(control) &&
                distance(other) > 0 && (!nearest || distance(other) < distance(*nearest)))
                nearest = &other;
        }
        return nearest;
    }

    // The label right above the control, or above the column of edits that it is part of.
    const Control* Heading(const Control& control) const
    {
        const Control* above = Find([&](const Control& other) {
            const int gap = control.y - (other.y + other.height);
            return (other.kind == Control::kLabel || other.kind == Control::kEdit) && other.y < control.y &&
                   gap >= 0 && gap <= kAdjacent && other.x < control.x + control.width &&
                   control.x < other.x + other.width;
        });
        return above && above->kind == Control::kEdit ? Heading(*above) : above;
    }

    std::string LabelOf(const Control& field)
    {
        const std::string left = Use(Beside(field, Control::kLabel, -1));
        const std::string heading = Use(Heading(field));
        if (!left.empty() && !heading.empty())
            return left + " (" + heading + ')';
        if (!left.empty() || !heading.empty())
            return left + heading;
        return field.kind == Control::kEdit ? "Text" : "Items";
    }

    std::string Use(const Control* label)
    {
        m_used.insert(label);
        return label ? label->text.substr(0, label->text.find_last_not_of(':') + 1) : std::string();
    }

    const std::vector<Control>& m_controls;
    std::set<const Control*> m_used;
};

} // namespace

std::vector<FormSection> LayOutForm(std::vector<Control>& controls)
{
    CPlaces places(controls);
    std::vector<FormSection> sections;
    FormSection closingButtons;
    const auto sectionFor = [&](const Control& field) -> FormSection& {
        if (field.id == IDOK || field.id == IDCANCEL)
            return closingButtons;
        const Control* group = places.GroupOf(field);
        for (FormSection& section : sections)
        {
            if (section.group == group && (group || &section == &sections.back()))
                return section;
        }
        return sections.emplace_back(FormSection{group, {}, {}});
    };

    for (Control& control : controls)
    {
        if (IsField(control))
            sectionFor(control).fields.push_back(places.Describe(control));
    }
    for (FormSection& section : sections)
        section.notes = places.NotesOf(section.group);
    sections.push_back(closingButtons);
    return sections;
}

} // namespace posix
