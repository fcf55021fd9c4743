#pragma once

#include <windows.h>

#include <array>
#include <string_view>

// Form1's client area and the controls the window benchmarks use, in the
// twips that src/form1_layout.cpp stores; 15 twips make a pixel. The bare
// window is built from this table and the driver presses by it, and checks
// that both windows carry a button at each of these rectangles.
namespace korvale::bench {

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

struct Form1Button {
    std::string_view name;
    const wchar_t* caption;
    const wchar_t* sign;  // what a press writes into Label3; none for CHIUDI
    TwipRect rect;
};

inline constexpr TwipRect kForm1Client{5175, 3825, 4110, 4350};
inline constexpr TwipRect kLabel3{120, 3720, 2535, 495};

// In tab order.
inline constexpr std::array<Form1Button, 13> kForm1Buttons{{
    {"Command1", LR"(DAL 21\3     AL    20\4)", L"ARIETE", {120, 720, 1215, 495}},
    {"Command2", LR"(DAL 21\4     AL    20\5)", L"TORO", {1440, 720, 1215, 495}},
    {"Command3", LR"(DAL 21\5     AL    21\6)", L"GEMELLI", {2760, 720, 1215, 495}},
    {"Command4", LR"(DAL 22\6     AL    22\7)", L"CANCRO", {120, 1320, 1215, 495}},
    {"Command5", LR"(DAL 23\7     AL    23\8)", L"LEONE", {1440, 1320, 1215, 495}},
    {"Command6", LR"(DAL 24\8     AL    22\9)", L"VERGINE", {2760, 1320, 1215, 495}},
    {"Command7", LR"(DAL 23\9     AL    22\10)", L"BILANCIA", {120, 1920, 1215, 495}},
    {"Command8", LR"(DAL 23\10   AL    22\11)", L"SCORPIONE", {1440, 1920, 1215, 495}},
    {"Command9", LR"(DAL 23\11   AL    21\12)", L"SAGITTARIO", {2760, 1920, 1215, 495}},
    {"Command10", LR"(DAL 22\12   AL    20\1)", L"CAPRICORNO", {120, 2520, 1215, 495}},
    {"Command11", LR"(DAL 20\2     AL    20\3)", L"PESCI", {2760, 2520, 1215, 495}},
    {"Command12", LR"(DAL 21\1     AL    19\2)", L"ACQUARIO", {1440, 2520, 1215, 495}},
    {"Command13", L"CHIUDI", nullptr, {2760, 3720, 1215, 495}},
}};

constexpr RECT PixelRect(const TwipRect& rect) {
    const int left = rect.left / 15;
    const int top = rect.top / 15;
    return {left, top, left + rect.width / 15, top + rect.height / 15};
}

}  // namespace korvale::bench
