/*
 * Holds the constant table that ties each of Form1's thirteen buttons to its Click handler, and
 * hands it out as a span.
 */
#include <array>

#include "src/sign_chooser_window.h"

namespace korvale {
namespace {

using rt::Event;

// The size is fixed by hand: a fourteenth row does not compile until it is raised, while a dropped
// row leaves an empty binding at the end.
constexpr std::array<rt::EventBinding, 13> kBindings{{
    {"Command1", Event::Click, &Command1_Click},
    {"Command2", Event::Click, &Command2_Click},
    {"Command3", Event::Click, &Command3_Click},
    {"Command4", Event::Click, &Command4_Click},
    {"Command5", Event::Click, &Command5_Click},
    {"Command6", Event::Click, &Command6_Click},
    {"Command7", Event::Click, &Command7_Click},
    {"Command8", Event::Click, &Command8_Click},
    {"Command9", Event::Click, &Command9_Click},
    {"Command10", Event::Click, &Command10_Click},
    {"Command11", Event::Click, &Command11_Click},
    {"Command12", Event::Click, &Command12_Click},
    {"Command13", Event::Click, &Command13_Click},
}};

}  // namespace

std::span<const rt::EventBinding> Form1Events() { return kBindings; }

}  // namespace korvale
