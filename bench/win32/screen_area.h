#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace korvale::bench {

// A rectangle of the screen, read back as the display shows it. A DC on the
// whole screen reads what every process has put on the display, so it sees
// another program's paint only once that program has flushed it there.
class ScreenArea {
public:
    explicit ScreenArea(const RECT& on_screen);
    ~ScreenArea();
    ScreenArea(const ScreenArea&) = delete;
    ScreenArea& operator=(const ScreenArea&) = delete;

    // The area's pixels now, 0x00RRGGBB, rows from the top.
    std::vector<std::uint32_t> Read() const;

private:
    RECT rect_;
    HDC screen_;
    HDC copy_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    const std::uint32_t* bits_ = nullptr;
};

}  // namespace korvale::bench
