#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "src/sign_chooser_window.h"

// The sign buttons' captions, read from the stored layout: their exact form,
// and that their ranges cover every day of any year exactly once.
namespace korvale::test {
namespace {

struct DayOfYear {
    unsigned month;
    unsigned day;
    auto operator<=>(const DayOfYear&) const = default;
};

struct SignRange {
    std::string button;
    std::string caption;
    DayOfYear first;
    DayOfYear last;
    int top;
    int left;

    bool Contains(DayOfYear d) const {
        if (first <= last) return first <= d && d <= last;
        return d >= first || d <= last;  // runs over the turn of the year
    }
};

// "DAL", a space, the first day, five spaces if its month has one digit or
// three if two, "AL", four spaces, the last day; a day is dd\m or dd\mm.
const std::regex kCaptionForm(R"(DAL ((\d\d)\\([1-9])     |(\d\d)\\(1[0-2])   )AL    (\d\d)\\([1-9]|1[0-2]))");

std::vector<SignRange> SignRanges() {
    const rt::FormDescription layout = Form1Layout({});
    std::vector<SignRange> ranges;
    for (const rt::ControlDescription& control : layout.controls) {
        if (control.class_code != rt::ClassCode::CommandButton || control.name == "Command13") continue;
        const std::string caption(control.caption.value());
        std::smatch m;
        if (!std::regex_match(caption, m, kCaptionForm)) {
            ADD_FAILURE() << control.name << ": caption \"" << caption << "\" is not of the stored form";
            continue;
        }
        const bool one_digit = m[2].matched;
        const DayOfYear first{static_cast<unsigned>(std::stoi(one_digit ? m[3] : m[5])),
                              static_cast<unsigned>(std::stoi(one_digit ? m[2] : m[4]))};
        const DayOfYear last{static_cast<unsigned>(std::stoi(m[7])), static_cast<unsigned>(std::stoi(m[6]))};
        ranges.push_back({std::string(control.name), caption, first, last, control.rect.value().top,
                          control.rect.value().left});
    }
    // Zodiac order is the order of the places: along the rows, top to bottom.
    std::sort(ranges.begin(), ranges.end(),
              [](const SignRange& a, const SignRange& b) { return std::tie(a.top, a.left) < std::tie(b.top, b.left); });
    return ranges;
}

TEST(SignTableTest, CaptionsAreStoredExactly) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Command1", R"(DAL 21\3     AL    20\4)"},  {"Command2", R"(DAL 21\4     AL    20\5)"},
        {"Command3", R"(DAL 21\5     AL    21\6)"},  {"Command4", R"(DAL 22\6     AL    22\7)"},
        {"Command5", R"(DAL 23\7     AL    23\8)"},  {"Command6", R"(DAL 24\8     AL    22\9)"},
        {"Command7", R"(DAL 23\9     AL    22\10)"}, {"Command8", R"(DAL 23\10   AL    22\11)"},
        {"Command9", R"(DAL 23\11   AL    21\12)"}, {"Command10", R"(DAL 22\12   AL    20\1)"},
        {"Command12", R"(DAL 21\1     AL    19\2)"}, {"Command11", R"(DAL 20\2     AL    20\3)"},
    };
    const std::vector<SignRange> ranges = SignRanges();
    ASSERT_EQ(ranges.size(), expected.size());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(ranges[i].button, expected[i].first) << "place " << i + 1;
        EXPECT_EQ(ranges[i].caption, expected[i].second);
        const std::size_t length = ranges[i].caption.size();
        EXPECT_TRUE(length >= 22 && length <= 24) << ranges[i].button;
    }
    EXPECT_EQ(ranges[0].caption.size(), 23u);
    EXPECT_EQ(ranges[6].caption.size(), 24u);
    EXPECT_EQ(ranges[9].caption.size(), 22u);
}

TEST(SignTableTest, EachRangeBeginsTheDayAfterTheOneBeforeEnds) {
    using namespace std::chrono;
    const std::vector<SignRange> ranges = SignRanges();
    ASSERT_EQ(ranges.size(), 12u);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const SignRange& previous = ranges[(i + 11) % 12];
        const sys_days end = year_month_day{year{2023}, month{previous.last.month}, day{previous.last.day}};
        const year_month_day next{end + days{1}};
        EXPECT_EQ((DayOfYear{unsigned(next.month()), unsigned(next.day())}), ranges[i].first) << ranges[i].button;
    }
}

TEST(SignTableTest, EveryDayOfACommonAndALeapYearLiesInExactlyOneRange) {
    using namespace std::chrono;
    const std::vector<SignRange> ranges = SignRanges();
    for (const int y : {2023, 2024}) {
        for (sys_days d = year{y} / January / 1; d <= sys_days{year{y} / December / 31}; d += days{1}) {
            const year_month_day ymd{d};
            const DayOfYear day{unsigned(ymd.month()), unsigned(ymd.day())};
            const auto holders = std::count_if(ranges.begin(), ranges.end(),
                                               [&](const SignRange& r) { return r.Contains(day); });
            EXPECT_EQ(holders, 1) << y << ": " << day.day << "\\" << day.month;
        }
    }
}

TEST(SignTableTest, TheEdgesOfTheYearLieWhereTheyShould) {
    const std::vector<SignRange> ranges = SignRanges();
    const auto holder = [&](unsigned d, unsigned m) {
        for (const SignRange& r : ranges)
            if (r.Contains({m, d})) return r.button;
        return std::string("none");
    };
    EXPECT_EQ(holder(1, 1), "Command10");
    EXPECT_EQ(holder(31, 12), "Command10");
    EXPECT_EQ(holder(20, 3), "Command11");
    EXPECT_EQ(holder(21, 3), "Command1");
    EXPECT_EQ(holder(29, 2), "Command11");
}

}  // namespace
}  // namespace korvale::test
