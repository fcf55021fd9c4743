#include "runtime/win32/button_face.h"

#include <utility>

#include "runtime/win32/text.h"

namespace korvale::rt::win32 {
namespace {

constexpr int kEdge = 2;         // a raised or sunken edge is two pixels wide
constexpr int kFocusInset = 3;   // the focus rectangle, just inside the edge
constexpr int kTextInset = 3;
constexpr UINT kCaptionFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;

// Where the caption goes on a face of this rectangle, before it is centred
// top to bottom.
RECT TextArea(const RECT& face) {
    RECT text = face;
    InflateRect(&text, -kTextInset, -kEdge);
    return text;
}

// Measured at the width it is drawn at, so the lines come out the same.
int TextHeight(HWND button, const std::u16string& caption, HFONT font) {
    RECT face;
    GetClientRect(button, &face);
    RECT measured = TextArea(face);
    HDC dc = GetDC(button);
    const HGDIOBJ previous = SelectObject(dc, font);
    const int height =
        DrawTextW(dc, WideChars(caption), static_cast<int>(caption.size()), &measured, kCaptionFormat | DT_CALCRECT);
    SelectObject(dc, previous);
    ReleaseDC(button, dc);
    return height;
}

void DrawCaption(HDC dc, const ButtonFace& face, RECT area) {
    const int spare = (area.bottom - area.top) - face.text_height;
    if (spare > 0) area.top += spare / 2;
    const HGDIOBJ previous = SelectObject(dc, face.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, face.text_colour);
    DrawTextW(dc, WideChars(face.caption), static_cast<int>(face.caption.size()), &area, kCaptionFormat);
    SelectObject(dc, previous);
}

}  // namespace

ButtonFace MakeButtonFace(HWND button, std::u16string caption, HFONT font, COLORREF back_colour,
                          COLORREF text_colour) {
    const int text_height = TextHeight(button, caption, font);
    return {std::move(caption), font, back_colour, text_colour, text_height};
}

void DrawButtonFace(const DRAWITEMSTRUCT& item, const ButtonFace& face) {
    const bool pressed = item.itemState & ODS_SELECTED;
    RECT edge = item.rcItem;
    SetDCBrushColor(item.hDC, face.back_colour);
    FillRect(item.hDC, &edge, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    DrawEdge(item.hDC, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    RECT text = TextArea(item.rcItem);
    if (pressed) OffsetRect(&text, 1, 1);
    DrawCaption(item.hDC, face, text);

    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -kFocusInset, -kFocusInset);
        DrawFocusRect(item.hDC, &focus);
    }
}

}  // namespace korvale::rt::win32
