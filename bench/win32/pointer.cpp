/*
 * Sends each move, press and release as one mouse event through a shared helper. A press or
 * release carries no position and takes effect where the pointer is, so the move must come first.
 */
#include "bench/win32/pointer.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace korvale::bench {
namespace {

void Send(DWORD flags, POINT on_screen = {}) {
    // Absolute coordinates run from 0 to 65535 across the screen; rounding
    // up lands the pointer on the pixel meant.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // On a screen 1920 wide, x = 100 gives 3414, which maps back to pixel 100; rounding down to
    // 3413 would map to 99.
    input.mi.dx = (on_screen.x * 65536 + width - 1) / width;
    input.mi.dy = (on_screen.y * 65536 + height - 1) / height;
    input.mi.dwFlags = flags;
    if (SendInput(1, &input, sizeof input) != 1) throw std::runtime_error("SendInput refused the mouse input");
}

bool PointerAt(POINT on_screen) {
    POINT cursor;
    return GetCursorPos(&cursor) && cursor.x == on_screen.x && cursor.y == on_screen.y;
}

}  // namespace

void MovePointerTo(POINT on_screen) {
    Send(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, on_screen);
    // Injected input takes effect a little later, so the position is polled.
    for (int tries = 0; !PointerAt(on_screen); ++tries) {
        if (tries == 1000) throw std::runtime_error("the pointer never reached its place");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PressLeftButton() { Send(MOUSEEVENTF_LEFTDOWN); }
void ReleaseLeftButton() { Send(MOUSEEVENTF_LEFTUP); }

}  // namespace korvale::bench
