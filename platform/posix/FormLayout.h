// Turns a dialog's places into a list: what the eye takes for a field's label becomes its label.
#pragma once

#include "platform/posix/Controls.h"

namespace posix
{

struct FormField
{
    Control* control;
    std::string label;
    std::string hint; ///< what stands to its right
};

/// A group box, or a run of fields outside any.
struct FormSection
{
    const Control* group = nullptr;
    std::vector<FormField> fields;
    std::string notes; ///< the group's texts that belong to no field, each with its line end
};

/// In keyboard order, but with each group's fields together, and OK and Cancel last.
std::vector<FormSection> LayOutForm(std::vector<Control>& controls);

} // namespace posix
