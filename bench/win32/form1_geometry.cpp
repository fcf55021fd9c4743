/*
 * Turns Form1's stored layout, which is in twips, into pixel rectangles and a table of its command
 * buttons. The layout is made once, with no icon or tile bytes, and kept for the whole run. The
 * button table is built from it on first use, and later calls return that same table.
 */
#include "bench/win32/form1_geometry.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/stored_text.h"
#include "src/sign_chooser_window.h"

namespace korvale::bench {
namespace {

// What each sign button's handler writes into Label3.
struct Sign {
    std::string_view button;
    const wchar_t* name;
};
constexpr Sign kSigns[] = {
    {"Command1", L"ARIETE"},      {"Command2", L"TORO"},        {"Command3", L"GEMELLI"},
    {"Command4", L"CANCRO"},      {"Command5", L"LEONE"},       {"Command6", L"VERGINE"},
    {"Command7", L"BILANCIA"},    {"Command8", L"SCORPIONE"},   {"Command9", L"SAGITTARIO"},
    {"Command10", L"CAPRICORNO"}, {"Command11", L"PESCI"},      {"Command12", L"ACQUARIO"},
};

const rt::FormDescription& Layout() {
    static const rt::FormDescription layout = Form1Layout({});
    return layout;
}

// 15 twips make a pixel at the 96 dots an inch that the window runs at.
RECT PixelRect(const std::optional<rt::Rect>& twips) {
    // A missing rectangle makes value() throw instead of passing for an empty one.
    const rt::Rect rect = twips.value();
    // Place and size each drop their own remainder: left 100 and width 100 twips give a right edge
    // of 6 + 6 = 12, where dividing their sum would give 13.
    return {rect.left / 15, rect.top / 15, (rect.left / 15) + rect.width / 15, (rect.top / 15) + rect.height / 15};
}

const wchar_t* SignOf(std::string_view button) {
    const auto sign = std::ranges::find(kSigns, button, &Sign::button);
    return sign == std::end(kSigns) ? nullptr : sign->name;
}

}  // namespace

RECT Form1ClientRect() { return PixelRect(Layout().window.rect); }

RECT Form1Label3Rect() {
    const auto& controls = Layout().controls;
    const auto label3 = std::ranges::find(controls, "Label3", &rt::ControlDescription::name);
    if (label3 == controls.end()) throw std::logic_error("Form1's layout has no Label3");
    return PixelRect(label3->rect);
}

const std::vector<Form1Button>& Form1Buttons() {
    static const std::vector<Form1Button> buttons = [] {
        std::vector<const rt::ControlDescription*> stored;
        for (const rt::ControlDescription& control : Layout().controls)
            if (control.class_code == rt::ClassCode::CommandButton) stored.push_back(&control);
        // Only the pointers are sorted, so the layout keeps its own order; a command button
        // without a tab index throws here.
        std::ranges::sort(stored, {}, [](const auto* button) { return button->tab_index.value(); });
        std::vector<Form1Button> made;
        for (const rt::ControlDescription* button : stored) {
            const std::u16string caption = rt::WidenStoredText(button->caption.value_or(""));
            // The caption is copied unit by unit because char16_t and wchar_t are distinct types,
            // though both are 16 bits wide on Windows.
            made.push_back({button->name, {caption.begin(), caption.end()}, PixelRect(button->rect),
                            SignOf(button->name)});
        }
        return made;
    }();
    return buttons;
}

}  // namespace korvale::bench
