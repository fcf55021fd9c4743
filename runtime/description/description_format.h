#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/form_description.h"

// The stored encoding of a window description, shared by its reader and its
// writer: the fixed bytes, the list markers, and which property each code
// stands for in each class.
namespace korvale::rt::description {

inline constexpr std::array<std::uint8_t, 2> kLeadingBytes{0xFF, 0xCC};
inline constexpr std::uint16_t kHeaderNumber = 49;
inline constexpr std::size_t kReservedLength = 36;
inline constexpr std::size_t kBodySizeOffset = 89;  // the body counts from here to the end

enum class ListMarker : std::uint8_t {
    BeginControls = 0x01,
    EndControls = 0x02,
    NextControl = 0x03,
    End = 0x04,
};

inline constexpr std::uint8_t kEndOfRecord = 0xFF;
inline constexpr std::array<std::uint8_t, 4> kPictureMarker{'l', 't', 0x00, 0x00};
inline constexpr std::uint32_t kPictureHeadLength = 8;  // the marker and the payload length
inline constexpr std::uint8_t kFontVersion = 1;

// Each property a description can store, named for the field of the model
// it fills; the value's form follows from it.
enum class Property : std::uint8_t {
    Caption,      // counted string
    BackColor,    // four bytes, taken as a colour
    Icon,         // picture block
    LinkTopic,    // counted string
    MaxButton,    // flag
    ClientRect,   // four 32-bit numbers
    ControlRect,  // four 16-bit numbers
    TabIndex,     // 16-bit number
    ForeColor,    // colour
    Font,         // font block
    Picture,      // picture block
};

struct PropertyCode {
    std::uint8_t code;
    Property property;
};

std::optional<ClassCode> FindClass(std::uint8_t code);
std::string_view ClassName(ClassCode class_code);

// The codes of a class, in ascending order.
std::span<const PropertyCode> PropertyCodes(ClassCode class_code);
std::optional<Property> FindProperty(ClassCode class_code, std::uint8_t code);

}  // namespace korvale::rt::description
