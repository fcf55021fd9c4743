/*
 * Gathers a form's labels and pictures as ready-to-draw records, then paints those records into a
 * device context. PaintedControlsOf settles fonts, bitmaps, colours and pixel rectangles ahead of
 * time, so PaintWindow only fills the background, skips records outside the area and sends the
 * others to the overload for their type. A label record points at its Label and reads the caption
 * while painting, so the label must outlive the list.
 */
#include "runtime/win32/window_painting.h"

#include <algorithm>
#include <climits>
#include <ranges>

#include "runtime/class_defaults.h"
#include "runtime/win32/colour.h"
#include "runtime/win32/gdi_handle.h"
#include "runtime/win32/text.h"
#include "runtime/win32/twips.h"

namespace korvale::rt::win32 {
namespace {

// How DrawText lays out every label's text.
constexpr UINT kLabelFormat = DT_NOPREFIX | DT_LEFT | (kLabelWordWrap ? DT_WORDBREAK : DT_SINGLELINE);

PaintedLabel Painted(const Label& label, FontCache& fonts) {
    const LabelLook look = LabelLookOf(label.description());
    return {.label = &label,
            .rect = PixelRect(label.description().rect.value_or(Rect{})),
            .font = fonts.Font(look.font),
            .fore_colour = ColourRef(look.fore_colour),
            .back_colour = ColourRef(kLabelBackColour)};
}

PaintedPicture Painted(const Image& image, PictureCache& pictures) {
    const ControlDescription& description = image.description();
    const Picture none{nullptr, {0, 0}};
    const Picture picture = description.picture ? pictures.Find(*description.picture) : none;
    const RECT control = PixelRect(description.rect.value_or(Rect{}));
    // Just the control's top left corner counts; its own width and height are ignored. A control
    // at pixel (10, 20) with a 100 x 100 picture gives {10, 20, 110, 120}; without a picture the
    // rectangle is empty and Crosses rejects it.
    return {.rect = {control.left, control.top, control.left + picture.size.cx, control.top + picture.size.cy},
            .picture = picture};
}

bool Crosses(const PaintedControl& control, const RECT& area) {
    const RECT& rect = std::visit([](const auto& painted) -> const RECT& { return painted.rect; }, control);
    RECT common;
    // Right and bottom edges are exclusive: a control ending at x = 100 does not cross an area
    // starting there.
    return IntersectRect(&common, &rect, &area);
}

// Draws controls into a DC clipped to the part being painted, so that a
// control that crosses its edge is drawn just as far as the edge.
class PaintContext {
public:
    // SaveDC runs before the body changes the clip and background mode, so the destructor can undo
    // both, along with the fonts and colours set while drawing.
    PaintContext(HDC dc, HDC pictures, const RECT& area) : dc_(dc), saved_(SaveDC(dc)), pictures_(pictures) {
        IntersectClipRect(dc_, area.left, area.top, area.right, area.bottom);
        SetBkMode(dc_, TRANSPARENT);
    }
    ~PaintContext() { RestoreDC(dc_, saved_); }
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

    void operator()(const PaintedLabel& painted) const {
        RECT rect = painted.rect;
        SetDCBrushColor(dc_, painted.back_colour);
        FillRect(dc_, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        const std::u16string_view text = painted.label->caption();
        if (text.empty()) return;
        SelectObject(dc_, painted.font);
        SetTextColor(dc_, painted.fore_colour);
        // The view need not end in a zero, so its length is passed. It is capped because a larger
        // one could turn negative in the cast, and DrawTextW takes -1 to mean zero-terminated.
        DrawTextW(dc_, WideChars(text),
                  static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)), &rect, kLabelFormat);
    }

    // A picture is drawn at its own size from its control's top left corner.
    void operator()(const PaintedPicture& painted) const {
        if (!painted.picture.bitmap) return;
        SelectObject(pictures_, painted.picture.bitmap);
        BitBlt(dc_, painted.rect.left, painted.rect.top, painted.rect.right - painted.rect.left,
               painted.rect.bottom - painted.rect.top, pictures_, 0, 0, SRCCOPY);
    }

private:
    HDC dc_;
    int saved_;  // the DC's state before, clip and font included
    HDC pictures_;
};

}  // namespace

std::vector<PaintedControl> PaintedControlsOf(const Form& form, FontCache& fonts, PictureCache& pictures) {
    std::vector<PaintedControl> painted;
    // The form keeps its controls front first, so they are walked in reverse. Controls of other
    // types get no record.
    for (const Ref<Control>& control : form.controls() | std::views::reverse) {
        if (const auto* label = dynamic_cast<const Label*>(control.get()))
            painted.emplace_back(Painted(*label, fonts));
        else if (const auto* image = dynamic_cast<const Image*>(control.get()))
            painted.emplace_back(Painted(*image, pictures));
    }
    return painted;
}

void PaintWindow(HDC dc, HDC pictures, const RECT& area, HBRUSH background,
                 std::span<const PaintedControl> controls) {
    // This comes first, or it would cover the controls.
    FillRect(dc, &area, background);
    const PaintContext context(dc, pictures, area);
    for (const PaintedControl& control : controls)
        if (Crosses(control, area)) std::visit(context, control);
}

}  // namespace korvale::rt::win32
