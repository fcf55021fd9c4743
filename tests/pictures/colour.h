#pragma once

#include <cstdio>
#include <string>

namespace korvale::picture_test {

// A decoded pixel's colour.
struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;

    friend bool operator==(const Colour&, const Colour&) = default;

    int Sum() const { return r + g + b; }

    // As the figures write colours: #RRGGBB, two upper-case hex digits a channel.
    std::string Hex() const {
        char text[8];
        std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b);
        return text;
    }
};

}  // namespace korvale::picture_test
