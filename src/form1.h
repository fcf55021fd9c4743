#pragma once

#include "runtime/control.h"
#include "runtime/form.h"

// How the program's handlers reach the controls of Form1.
namespace korvale::form1 {

// Control accessor: a new counted reference to the result label.
inline rt::Label* Label3(rt::Form& form) { return form.ControlNamed<rt::Label>("Label3"); }

}  // namespace korvale::form1
