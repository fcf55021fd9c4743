#include "runtime/win32/button_face.h"

#include <utility>

#include "runtime/win32/text.h"

namespace korvale::rt::win32 {
namespace {

constexpr int kEdge = 2;         // a raised or sunken edge is two pixels wide
constexpr int kFocusInset = 3;   // the focus rectangle, just inside the edge
constexpr int kTextInset = 3;
constexpr UINT kCaptionFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;

// The caption broken at spaces across the area's width and centred both
// ways: measured at the width it is drawn at, so the lines come out the same.
void DrawCaption(HDC dc, const ButtonFace& face, RECT area) {
    const HGDIOBJ previous = SelectObject(dc, face.font);
    const int length = static_cast<int>(face.caption.size());
    RECT measured = area;
    const int height = DrawTextW(dc, WideChars(face.caption), length, &measured, kCaptionFormat | DT_CALCRECT);
    const int spare = (area.bottom - area.top) - height;
    if (spare > 0) area.top += spare / 2;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, face.text_colour);
    DrawTextW(dc, WideChars(face.caption), length, &area, kCaptionFormat);
    SelectObject(dc, previous);
}

void DrawLook(HDC dc, const RECT& rect, const ButtonFace& face, bool pressed, bool focused) {
    RECT edge = rect;
    SetDCBrushColor(dc, face.back_colour);
    FillRect(dc, &edge, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    DrawEdge(dc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    RECT text = rect;
    InflateRect(&text, -kTextInset, -kEdge);
    if (pressed) OffsetRect(&text, 1, 1);
    DrawCaption(dc, face, text);

    if (focused) {
        RECT focus = rect;
        InflateRect(&focus, -kFocusInset, -kFocusInset);
        DrawFocusRect(dc, &focus);
    }
}

// Draws the look into a bitmap of its own; false, with nothing kept, when
// there is no memory for one.
bool Keep(ButtonLook& look, HDC screen, const RECT& rect, const ButtonFace& face, bool pressed, bool focused) {
    MemoryDc dc(CreateCompatibleDC(screen));
    Bitmap bitmap(CreateCompatibleBitmap(screen, rect.right, rect.bottom));
    if (!dc || !bitmap) return false;
    SelectObject(dc.get(), bitmap.get());
    DrawLook(dc.get(), rect, face, pressed, focused);
    look = {std::move(bitmap), std::move(dc)};
    return true;
}

}  // namespace

void DrawButtonFace(const DRAWITEMSTRUCT& item, ButtonFace& face) {
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool focused = (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT);
    const RECT& rect = item.rcItem;
    ButtonLook& look = face.looks[(pressed ? 1 : 0) | (focused ? 2 : 0)];
    if (!look.dc && !Keep(look, item.hDC, rect, face, pressed, focused))
        return DrawLook(item.hDC, rect, face, pressed, focused);
    BitBlt(item.hDC, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, look.dc.get(), rect.left,
           rect.top, SRCCOPY);
}

}  // namespace korvale::rt::win32
