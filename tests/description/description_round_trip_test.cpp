/*
 * Parses the block that WrittenForm1() holds and compares the result with the layout it was
 * written from, first the form's identifiers, then the window, then control by control. ExpectSame
 * does the work for the window and for each control: it compares values, then uses the InBlock
 * overloads to check that every text and picture read is a view into the block itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/description/description_reader.h"
#include "tests/description/form1_block.h"

// Reading Form1's written description gives back the layout it was written
// from, with every text and picture left in place in the block.
namespace korvale::test {
namespace {

// Copies the viewed bytes out so that two pictures at different addresses compare by content,
// while an absent picture stays distinct from an empty one.
std::optional<std::vector<std::uint8_t>> Contents(const std::optional<rt::Bytes>& picture) {
    if (!picture) return std::nullopt;
    return std::vector<std::uint8_t>(picture->begin(), picture->end());
}

class RoundTrip : public ::testing::Test {
protected:
    // Whether `n` bytes at `data` lie inside the block that was read.
    bool InBlock(const void* data, std::size_t n) const {
        const auto* first = static_cast<const std::uint8_t*>(data);
        // std::less_equal gives a total order even for pointers into unrelated storage, where the
        // built-in <= leaves the result unspecified.
        const std::less_equal<const std::uint8_t*> before;
        return before(block.data(), first) && before(first + n, block.data() + block.size());
    }
    bool InBlock(const std::optional<std::string_view>& text) const {
        // An absent text has no address to check, so it passes; ExpectSame has already compared
        // its presence with the layout's.
        return !text || InBlock(text->data(), text->size());
    }
    bool InBlock(const std::optional<rt::Bytes>& picture) const {
        return !picture || InBlock(picture->data(), picture->size());
    }

    void ExpectSame(const rt::ControlDescription& read, const rt::ControlDescription& written) const {
        SCOPED_TRACE(written.name);
        EXPECT_EQ(read.name, written.name);
        EXPECT_EQ(read.class_code, written.class_code);
        EXPECT_EQ(read.caption, written.caption);
        EXPECT_EQ(read.rect, written.rect);
        EXPECT_EQ(read.tab_index, written.tab_index);
        EXPECT_EQ(read.fore_colour, written.fore_colour);
        EXPECT_EQ(read.font, written.font);
        EXPECT_EQ(Contents(read.picture), Contents(written.picture));
        EXPECT_EQ(read.back_colour, written.back_colour);
        EXPECT_EQ(Contents(read.icon), Contents(written.icon));
        EXPECT_EQ(read.link_topic, written.link_topic);
        EXPECT_EQ(read.max_button, written.max_button);

        EXPECT_TRUE(InBlock(read.name));
        EXPECT_TRUE(InBlock(read.caption));
        EXPECT_TRUE(InBlock(read.link_topic));
        EXPECT_TRUE(!read.font || InBlock(read.font->face));
        EXPECT_TRUE(InBlock(read.picture));
        EXPECT_TRUE(InBlock(read.icon));
    }

    // Refers to the static block behind WrittenForm1(), so the views that reading produces stay
    // valid for the whole test.
    const std::vector<std::uint8_t>& block = WrittenForm1().bytes;
    const rt::FormDescription& layout = WrittenForm1().layout;
};

TEST_F(RoundTrip, ReadingTheWrittenBlockGivesBackItsLayout) {
    const rt::ReadResult read = rt::ReadDescription(block);
    ASSERT_TRUE(read.form) << read.error.Describe();
    EXPECT_EQ(read.form->window_id, layout.window_id);
    EXPECT_EQ(read.form->second_id, layout.second_id);
    EXPECT_EQ(read.form->class_id, layout.class_id);
    ExpectSame(read.form->window, layout.window);
    // Stops the test on a mismatch, because the loop below indexes both lists by the layout's
    // size.
    ASSERT_EQ(read.form->controls.size(), layout.controls.size());
    for (std::size_t i = 0; i < layout.controls.size(); ++i) ExpectSame(read.form->controls[i], layout.controls[i]);
}

}  // namespace
}  // namespace korvale::test
