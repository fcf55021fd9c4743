/*
 * Applies one change at a time to a Form1 layout and expects WriteDescription to throw a
 * std::logic_error whose message contains the reason given for that change. The rows of kCases
 * supply change and reason, and each test builds its own layout, so no change reaches another
 * case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/description/description_writer.h"
#include "src/sign_chooser_window.h"

// What the stored encoding cannot hold, the writer refuses rather than
// writing a block that would lose it or fail to read.
namespace korvale::test {
namespace {

// One character more than a 16-bit length can count (65,535). The changed layouts hold views of
// it, so it has to outlive them.
const std::string kLong(65'536, 'x');

struct Unwritable {
    std::string_view name;
    std::function<void(rt::FormDescription&)> change;
    std::string_view reason;
};

void PrintTo(const Unwritable& unwritable, std::ostream* out) { *out << unwritable.name; }

// The explicit length of 7 keeps the zero inside the first caption; without it the view would end
// after "CHI".
const Unwritable kCases[] = {
    {"TextHoldingAZero", [](auto& f) { f.controls[0].caption = std::string_view("CHI\0UDI", 7); }, "a text holds a 0x00 at its byte 3"},
    {"TextTooLongForItsLength", [](auto& f) { f.controls[0].caption = kLong; }, "a text's length of 65536"},
    {"FaceTooLongForItsLength",
     [](auto& f) { f.controls.at(13).font.value().face = std::string_view(kLong).substr(0, 256); },
     "a font's face length of 256"},
    {"PlaceBeyond16Bits", [](auto& f) { f.controls.at(0).rect.value().left = 40'000; }, "a place or size of 40000"},
    {"PropertyTheClassDoesNotStore", [](auto& f) { f.controls[0].fore_colour = 0; },
     "Command13 sets a property that class CommandButton does not store"},
    {"NoControls", [](auto& f) { f.controls.clear(); }, "at least one control"},
    {"MoreControlsThanTheCountHolds", [](auto& f) { f.controls.resize(256, f.controls[0]); },
     "the control count of 256"},
};

class UnwritableDescription : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableDescription, IsRefused) {
    rt::FormDescription form = Form1Layout({});
    GetParam().change(form);
    // Catches by hand because the message is checked as well as the type; a return without a throw
    // is recorded as a failure.
    try {
        rt::WriteDescription(form);
        ADD_FAILURE() << "written";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(EachLimit, UnwritableDescription, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace korvale::test
