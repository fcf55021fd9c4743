#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// Form1's places and captions in pixels, taken from its layout: the bare
// window is built like it, and the driver presses by it and checks that both
// windows carry a button at each of these rectangles.
namespace korvale::bench {

struct Form1Button {
    std::string_view name;
    std::wstring caption;
    RECT rect;            // in the client area
    const wchar_t* sign;  // what a press writes into Label3; none for CHIUDI
};

// The client area on the screen.
RECT Form1ClientRect();
RECT Form1Label3Rect();
// In tab order.
const std::vector<Form1Button>& Form1Buttons();

}  // namespace korvale::bench
