#pragma once

#include <windows.h>

// Real mouse input through the system's input queue, as a user's mouse gives
// it: the window under the pointer gets it as it would a hand's.
namespace korvale::bench {

// Moves the pointer to a point of the screen and waits until it is there.
void MovePointerTo(POINT on_screen);
void PressLeftButton();
void ReleaseLeftButton();

}  // namespace korvale::bench
