#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/guid.h"

namespace korvale::rt {

// The stored description of one window: its own properties and its controls
// in stacking order, front first. Only the properties that a description
// stores are set; every other one takes its class default. Texts and
// pictures are views: into the description's bytes when it was read, into
// constants and loaded files when it is about to be written.

enum class ClassCode : std::uint8_t {
    Label = 0x01,
    CommandButton = 0x04,
    Form = 0x0D,
    Image = 0x18,
};

// Places and sizes in twips. A control's place counts from the top left
// corner of its window's client area; the window's is its client area on the screen.
struct Rect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

using Bytes = std::span<const std::uint8_t>;

struct FontDescription {
    std::uint16_t charset;
    std::uint8_t flags;           // italic, underline, strikethrough bits
    std::uint16_t weight;
    std::uint32_t size_e4;        // points times 10,000
    std::string_view face;

    friend constexpr bool operator==(const FontDescription&, const FontDescription&) = default;
};

struct ControlDescription {
    std::string_view name;
    ClassCode class_code;

    std::optional<std::string_view> caption{};
    std::optional<Rect> rect{};
    std::optional<std::int16_t> tab_index{};
    std::optional<std::uint32_t> fore_colour{};  // 0x00BBGGRR
    std::optional<FontDescription> font{};
    std::optional<Bytes> picture{};             // an Image's bitmap file

    // Stored for the window only.
    std::optional<std::uint32_t> back_colour{};  // 0x00BBGGRR
    std::optional<Bytes> icon{};                // an icon file
    std::optional<std::string_view> link_topic{};
    std::optional<bool> max_button{};
};

struct FormDescription {
    Guid window_id;
    Guid second_id;
    Guid class_id;
    ControlDescription window;
    std::vector<ControlDescription> controls{};  // stacking order, front first
};

}  // namespace korvale::rt
