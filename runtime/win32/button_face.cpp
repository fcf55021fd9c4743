#include "button_face.h"

#include <string>

namespace korvale::rt::win32 {
namespace {

constexpr int kEdge = 2;         // a raised or sunken edge is two pixels wide
constexpr int kFocusInset = 3;   // the focus rectangle, just inside the edge
constexpr int kTextInset = 3;

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void DrawCaption(HDC dc, HWND button, RECT area, COLORREF colour) {
    const std::wstring caption = WindowText(button);
    constexpr UINT kFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
    // Measured at the width it is drawn at, so the lines come out the same;
    // then centred top to bottom.
    RECT measured = area;
    const int height = DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
                                 kFormat | DT_CALCRECT);
    const int spare = (area.bottom - area.top) - height;
    if (spare > 0) area.top += spare / 2;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area, kFormat);
    SelectObject(dc, previous);
}

}  // namespace

void DrawButtonFace(const DRAWITEMSTRUCT& item, COLORREF back_colour, COLORREF text_colour) {
    const bool pressed = item.itemState & ODS_SELECTED;
    RECT face = item.rcItem;
    SetDCBrushColor(item.hDC, back_colour);
    FillRect(item.hDC, &face, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    DrawEdge(item.hDC, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    RECT text = item.rcItem;
    InflateRect(&text, -kTextInset, -kEdge);
    if (pressed) OffsetRect(&text, 1, 1);
    DrawCaption(item.hDC, item.hwndItem, text, text_colour);

    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -kFocusInset, -kFocusInset);
        DrawFocusRect(item.hDC, &focus);
    }
}

}  // namespace korvale::rt::win32
