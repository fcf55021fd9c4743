#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace korvale::picture_test {

// One figure a picture must show: its name, the value it must have as text
// (a number in decimal, a colour as #RRGGBB, a line of pixels as runs such
// as "silver 4-8"), and how to measure it on the decoded file.
struct Figure {
    std::string name;
    std::string expected;
    std::function<std::string()> measure;
};

inline std::ostream& operator<<(std::ostream& out, const Figure& figure) { return out << figure.name; }

// The figure's name as a test name: letters, digits and underscores.
inline std::string TestNameOf(const ::testing::TestParamInfo<Figure>& info) {
    std::string name;
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

inline void ExpectFigure(const Figure& figure) {
    EXPECT_EQ(figure.measure(), figure.expected) << "figure: " << figure.name;
}

}  // namespace korvale::picture_test
