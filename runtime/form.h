#pragma once

#include <string_view>
#include <vector>

#include "runtime/control.h"
#include "runtime/form_description.h"
#include "runtime/object.h"
#include "runtime/ref.h"
#include "runtime/status.h"

namespace korvale::rt {

class Application;

// Makes the runtime object for one stored control. Tests pass their own to
// put a fault-injecting control in place of a real one.
using ControlMaker = Ref<Control> (*)(Form&, const ControlDescription&);
Ref<Control> MakeStandardControl(Form& form, const ControlDescription& description);

// A loaded window and its controls, in stacking order, front first.
class Form : public Object {
public:
    Form(Application& application, FormDescription description,
         ControlMaker make_control = &MakeStandardControl);

    Application& application() const { return application_; }
    const ControlDescription& window() const { return description_.window; }
    const std::vector<Ref<Control>>& controls() const { return controls_; }
    bool loaded() const { return loaded_; }

    // The control accessor: a new counted reference to the named control,
    // owned by the caller; null when there is none of that name and class.
    template <class T>
    T* ControlNamed(std::string_view name) {
        T* control = dynamic_cast<T*>(Find(name));
        if (control) control->AddRef();
        return control;
    }

    // Closes the window. The object stays valid while references to it last.
    Status Unload();

    // Called by a control whose look changed.
    void ControlChanged(const rt::Control& control);

private:
    friend class Application;
    rt::Control* Find(std::string_view name) const;

    Application& application_;
    FormDescription description_;
    std::vector<Ref<rt::Control>> controls_;
    bool loaded_ = true;
};

}  // namespace korvale::rt
