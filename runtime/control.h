#pragma once

#include <string>
#include <string_view>

#include "runtime/bstr.h"
#include "runtime/form_description.h"
#include "runtime/object.h"
#include "runtime/status.h"

namespace korvale::rt {

class Form;

// A control of a window, made from its stored description. The window owns
// its controls; a control knows its window so a change can be redrawn.
class Control : public Object {
public:
    Control(Form& form, const ControlDescription& description)
        : form_(form), description_(description) {}

    std::string_view name() const { return description_.name; }
    const ControlDescription& description() const { return description_; }
    Form& form() const { return form_; }

private:
    Form& form_;
    const ControlDescription& description_;
};

class CommandButton : public Control {
public:
    using Control::Control;
};

class Image : public Control {
public:
    using Control::Control;
};

class Label : public Control {
public:
    Label(Form& form, const ControlDescription& description);

    // Caption set: the label keeps a copy of its own and is redrawn.
    virtual Status SetCaption(Bstr text);
    std::u16string_view caption() const { return caption_; }

private:
    std::u16string caption_;
};

}  // namespace korvale::rt
