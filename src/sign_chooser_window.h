#pragma once

#include <span>

#include "runtime/control.h"
#include "runtime/event_delivery.h"
#include "runtime/form.h"
#include "runtime/form_description.h"
#include "runtime/global.h"
#include "runtime/guid.h"
#include "runtime/status.h"

// The program's one window, Form1: a sign button for each date range of
// the year, a label that shows the sign of the last one pressed, and a
// button that closes the window and so ends the program.
namespace korvale {

inline constexpr rt::Guid kForm1WindowId{0x3e7a51c9, 0x2d84, 0x4f1b, {0xa0, 0x6e, 0x95, 0x12, 0xcb, 0x47, 0xd8, 0x33}};

// The two pictures that the window stores: the icon file and the bitmap
// file that every background tile holds a copy of.
struct Form1Pictures {
    rt::Bytes icon;
    rt::Bytes tile;
};

// How the handlers reach the controls of Form1. The control accessor: a new
// counted reference to the result label.
namespace form1 {
inline rt::Label* Label3(rt::Form& form) { return form.ControlNamed<rt::Label>("Label3"); }
}  // namespace form1

// The layout of Form1, in the order in which it is stored: front first.
rt::FormDescription Form1Layout(const Form1Pictures& pictures);

// The Click handlers of the twelve sign buttons, Command1 to Command12.
rt::Status Command1_Click(rt::Form* form);
rt::Status Command2_Click(rt::Form* form);
rt::Status Command3_Click(rt::Form* form);
rt::Status Command4_Click(rt::Form* form);
rt::Status Command5_Click(rt::Form* form);
rt::Status Command6_Click(rt::Form* form);
rt::Status Command7_Click(rt::Form* form);
rt::Status Command8_Click(rt::Form* form);
rt::Status Command9_Click(rt::Form* form);
rt::Status Command10_Click(rt::Form* form);
rt::Status Command11_Click(rt::Form* form);
rt::Status Command12_Click(rt::Form* form);

// The Click handler of the close button.
rt::Status Command13_Click(rt::Form* form);

// Every bound event of the window: the thirteen buttons' Click, nothing else.
std::span<const rt::EventBinding> Form1Events();

// The program's one global variable: the runtime's Global object, made at
// the first press of the close button and kept until the process ends.
extern rt::Global* global_slot;

}  // namespace korvale
