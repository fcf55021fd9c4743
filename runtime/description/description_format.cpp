/*
 * Maps stored class and property codes to the model's classes and properties, with one table per
 * class. The reader looks up single codes through FindProperty and the writer walks a whole table
 * through PropertyCodes, so both directions follow the same tables. A property code means
 * something only together with its class: 0x04 is the place of a CommandButton but the text colour
 * of a Label.
 */
#include "runtime/description/description_format.h"

#include <algorithm>

namespace korvale::rt::description {
namespace {

// Each table must stay in ascending order: the writer emits properties in table order, and the
// reader refuses a code that does not rise.
constexpr PropertyCode kFormCodes[]{
    {0x01, Property::Caption},   {0x19, Property::BackColor}, {0x23, Property::Icon},
    {0x24, Property::LinkTopic}, {0x26, Property::MaxButton}, {0x35, Property::ClientRect},
};
constexpr PropertyCode kCommandButtonCodes[]{
    {0x01, Property::Caption},
    {0x04, Property::ControlRect},
    {0x11, Property::TabIndex},
};
constexpr PropertyCode kLabelCodes[]{
    {0x01, Property::Caption},  {0x04, Property::ForeColor}, {0x05, Property::ControlRect},
    {0x12, Property::TabIndex}, {0x25, Property::Font},
};
constexpr PropertyCode kImageCodes[]{
    {0x02, Property::Picture},
    {0x03, Property::ControlRect},
};

}  // namespace

std::optional<ClassCode> FindClass(std::uint8_t code) {
    // A byte that matches no case leaves the switch and yields nullopt, so a new class needs a
    // case here too.
    switch (static_cast<ClassCode>(code)) {
        case ClassCode::Label:
        case ClassCode::CommandButton:
        case ClassCode::Form:
        case ClassCode::Image: return static_cast<ClassCode>(code);
    }
    return std::nullopt;
}

std::string_view ClassName(ClassCode class_code) {
    switch (class_code) {
        case ClassCode::Label: return "Label";
        case ClassCode::CommandButton: return "CommandButton";
        case ClassCode::Form: return "Form";
        case ClassCode::Image: return "Image";
    }
    return "unknown";
}

std::span<const PropertyCode> PropertyCodes(ClassCode class_code) {
    switch (class_code) {
        case ClassCode::Label: return kLabelCodes;
        case ClassCode::CommandButton: return kCommandButtonCodes;
        case ClassCode::Form: return kFormCodes;
        case ClassCode::Image: return kImageCodes;
    }
    return {};
}

std::optional<Property> FindProperty(ClassCode class_code, std::uint8_t code) {
    const std::span<const PropertyCode> codes = PropertyCodes(class_code);
    const auto found = std::ranges::find(codes, code, &PropertyCode::code);
    if (found == codes.end()) return std::nullopt;
    return found->property;
}

}  // namespace korvale::rt::description
