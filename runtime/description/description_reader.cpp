/*
 * Decodes a stored window description into a FormDescription in one forward pass. A single
 * ByteCursor runs through ReadForm for the header, ReadBody for the list with its markers,
 * ReadRecord for the window and each control, and ReadProperties for the coded values. Each helper
 * starts where the one before it stopped, so the order of the calls is the format itself. A broken
 * condition throws through Refuse, and ReadDescription turns that into the error half of its
 * result.
 */
#include "runtime/description/description_reader.h"

#include <algorithm>
#include <string>

#include "runtime/description/byte_cursor.h"
#include "runtime/description/description_format.h"

namespace korvale::rt {
namespace {

using description::ByteCursor;
using description::ListMarker;
using description::Property;
using description::Refuse;

std::string Hex(std::uint8_t byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 0x0F]};
}

std::string HexBytes(Bytes bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += Hex(byte);
    }
    return text;
}

// A view of the same bytes, not a copy, so the text lives only as long as the description's
// buffer.
std::string_view AsText(Bytes bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

void ExpectBytes(ByteCursor& in, Bytes expected, std::string_view what) {
    // Noted before Take moves the cursor, so the refusal points at the first of the compared bytes
    // and not behind them.
    const std::size_t at = in.offset();
    const Bytes found = in.Take(expected.size(), what);
    if (!std::ranges::equal(found, expected))
        Refuse(at, std::string(what) + " are " + HexBytes(found) + ", not " + HexBytes(expected));
}

Guid ReadGuid(ByteCursor& in, std::string_view what) {
    const Bytes bytes = in.Take(sizeof(Guid), what);
    // The first three fields are little-endian numbers at bytes 0, 4 and 6; the last eight bytes
    // are copied in stored order.
    Guid id{.data1 = description::LittleEndian<std::uint32_t>(bytes.subspan(0, 4)),
            .data2 = description::LittleEndian<std::uint16_t>(bytes.subspan(4, 2)),
            .data3 = description::LittleEndian<std::uint16_t>(bytes.subspan(6, 2)),
            .data4 = {}};
    std::ranges::copy(bytes.subspan(8), id.data4.begin());
    return id;
}

// A 16-bit length, that many bytes of text, and a 0x00 the length leaves out.
std::string_view ReadString(ByteCursor& in, std::string_view what) {
    // The text "OK" is stored as 02 00 4F 4B 00: the length 2, two characters, and the closing
    // zero. That makes three bytes more than the text itself.
    const std::uint16_t length = in.Number<std::uint16_t>(what);
    const std::size_t text_at = in.offset();
    const Bytes text = in.Take(length, what);
    // A zero inside the text would make the length and the terminator disagree about where it
    // ends. The refusal names the offset of that zero, not the start of the string.
    if (const auto nul = std::ranges::find(text, 0); nul != text.end())
        Refuse(text_at + static_cast<std::size_t>(nul - text.begin()),
               std::string(what) + " holds a 0x00 within its length of " + std::to_string(length));
    const std::size_t end_at = in.offset();
    if (const std::uint8_t end = in.Byte(what); end != 0)
        Refuse(end_at, std::string(what) + " of " + std::to_string(length) + " bytes ends in " + Hex(end) +
                           ", not 0x00");
    return AsText(text);
}

// T is the stored width of each number: a window's rectangle takes 16 bytes as 32-bit numbers, a
// control's takes 8 as signed 16-bit ones. Both end up in the same Rect.
template <std::integral T>
Rect ReadRect(ByteCursor& in) {
    const Bytes bytes = in.Take(4 * sizeof(T), "a rectangle");
    const auto number = [&](std::size_t i) {
        return description::LittleEndian<T>(bytes.subspan(i * sizeof(T), sizeof(T)));
    };
    return {number(0), number(1), number(2), number(3)};
}

// The block length, the picture marker, the payload length and the picture
// file itself, which stays where it is.
Bytes ReadPicture(ByteCursor& in) {
    const std::size_t block_at = in.offset();
    const std::uint32_t block_length = in.Number<std::uint32_t>("a picture's block length");
    ExpectBytes(in, description::kPictureMarker, "a picture's marker bytes");
    const std::uint32_t payload_length = in.Number<std::uint32_t>("a picture's payload length");
    // The block length counts the 4 marker bytes and the 4 bytes of the payload length, so a
    // 100-byte picture has a block length of 108. The sum is made in 64 bits because in 32 a
    // payload length of 0xFFFFFFFF would wrap to 7 and match a block length of 7.
    if (std::uint64_t{payload_length} + description::kPictureHeadLength != block_length)
        Refuse(block_at, "a picture's block length " + std::to_string(block_length) + " is not its payload length " +
                             std::to_string(payload_length) + " + 8");
    return in.Take(payload_length, "a picture's payload");
}

// Eleven bytes come before the face name, so a font with the face "MS Sans Serif" takes 11 + 13 =
// 24 bytes. Unlike ReadString, the face has a one-byte length and no closing zero.
FontDescription ReadFont(ByteCursor& in) {
    const std::size_t version_at = in.offset();
    if (const std::uint8_t version = in.Byte("a font's version"); version != description::kFontVersion)
        Refuse(version_at, "a font's version is " + std::to_string(version) + ", not 1");
    FontDescription font{};
    font.charset = in.Number<std::uint16_t>("a font's character set");
    font.flags = in.Byte("a font's attribute flags");
    font.weight = in.Number<std::uint16_t>("a font's weight");
    font.size_e4 = in.Number<std::uint32_t>("a font's size");
    const std::uint8_t face_length = in.Byte("a font's face length");
    font.face = AsText(in.Take(face_length, "a font's face name"));
    return font;
}

// Reads exactly the bytes of one value, since nothing else tells where the next property code
// begins. ClientRect and ControlRect fill the same field, but no class table lists both.
void ReadValue(ByteCursor& in, Property property, ControlDescription& control) {
    switch (property) {
        case Property::Caption: control.caption = ReadString(in, "a caption"); return;
        case Property::BackColor: control.back_colour = in.Number<std::uint32_t>("a colour"); return;
        case Property::Icon: control.icon = ReadPicture(in); return;
        case Property::LinkTopic: control.link_topic = ReadString(in, "a link topic"); return;
        // Any byte but zero counts as set, while the writer stores only 0 or 1.
        case Property::MaxButton: control.max_button = in.Byte("a flag") != 0; return;
        case Property::ClientRect: control.rect = ReadRect<std::int32_t>(in); return;
        case Property::ControlRect: control.rect = ReadRect<std::int16_t>(in); return;
        case Property::TabIndex: control.tab_index = in.Number<std::int16_t>("a tab index"); return;
        case Property::ForeColor: control.fore_colour = in.Number<std::uint32_t>("a colour"); return;
        case Property::Font: control.font = ReadFont(in); return;
        case Property::Picture: control.picture = ReadPicture(in); return;
    }
}

// Property records up to the record's closing 0xFF, their codes rising.
void ReadProperties(ByteCursor& in, ControlDescription& control) {
    // An int below every byte value, so the first code always passes the rising check, and even
    // 0x00 goes on to the table lookup.
    int previous = -1;
    for (;;) {
        const std::size_t at = in.offset();
        const std::uint8_t code = in.Byte("a property code");
        // Tested before anything else, so 0xFF always closes the record and cannot serve as a
        // property code.
        if (code == description::kEndOfRecord) return;
        // Equal codes are refused as well, so no property is stored twice: after a Label's 0x05,
        // another 0x05 or a 0x04 stops the reading at that code.
        if (code <= previous)
            Refuse(at, std::string(control.name) + ": property code " + Hex(code) + " does not rise above the code " +
                           Hex(static_cast<std::uint8_t>(previous)) + " before it");
        const std::optional<Property> property = description::FindProperty(control.class_code, code);
        if (!property)
            Refuse(at, std::string(control.name) + ": property code " + Hex(code) + " is not one of class " +
                           std::string(description::ClassName(control.class_code)));
        ReadValue(in, *property, control);
        previous = code;
    }
}

// The window is the one Form; every other record is a control on it.
ClassCode ReadClass(ByteCursor& in, const ControlDescription& control, bool is_window) {
    // The class decides which property table applies, so it must be known before ReadProperties
    // runs.
    const std::size_t at = in.offset();
    const std::uint8_t code = in.Byte("a class code");
    const std::optional<ClassCode> found = description::FindClass(code);
    if (!found) Refuse(at, std::string(control.name) + ": class code " + Hex(code) + " names no class");
    if (is_window && *found != ClassCode::Form)
        Refuse(at, "the window " + std::string(control.name) + " is of class " +
                       std::string(description::ClassName(*found)) + ", not Form");
    if (!is_window && *found == ClassCode::Form)
        Refuse(at, "the control " + std::string(control.name) + " is of class Form, which only the window is");
    return *found;
}

// Reads one record: size, id, name, class, properties. The size counts its own four bytes, because
// start is taken before it. A control named "A" with no properties has a size of 4 + 1 + 4 + 1 + 1
// = 11, the last byte being the closing 0xFF.
ControlDescription ReadRecord(ByteCursor& in, std::size_t id) {
    const std::size_t start = in.offset();
    const std::uint32_t size = in.Number<std::uint32_t>("a record's size");
    const std::size_t id_at = in.offset();
    // Ids follow position: 0 for the window, then 1, 2 and so on. The stored id is one byte, so a
    // 256th control could not match and is refused here.
    if (const std::uint8_t found = in.Byte("a control id"); found != id)
        Refuse(id_at, "control id " + std::to_string(found) + " where " + std::to_string(id) + " is due");
    // The name comes first in the record, and the refusals that follow use it to say which control
    // is at fault. The class code is only a placeholder until the next line.
    ControlDescription control{.name = ReadString(in, "a control's name"), .class_code = {}};
    control.class_code = ReadClass(in, control, id == 0);
    ReadProperties(in, control);
    // The stored size is compared after the fact; it neither limits the reads above nor skips any
    // bytes.
    if (const std::size_t read = in.offset() - start; read != size)
        Refuse(start, std::string(control.name) + "'s record holds " + std::to_string(read) +
                          " bytes, but its size says " + std::to_string(size));
    return control;
}

std::uint8_t ReadMarker(ByteCursor& in) { return in.Byte("a list marker"); }

void ExpectMarker(ByteCursor& in, ListMarker expected, std::string_view where) {
    const std::size_t at = in.offset();
    if (const std::uint8_t marker = ReadMarker(in); marker != static_cast<std::uint8_t>(expected))
        Refuse(at, "list marker " + Hex(marker) + " " + std::string(where) + ", where " +
                       Hex(static_cast<std::uint8_t>(expected)) + " is due");
}

// The window's record, then its controls' records, each after a marker.
void ReadBody(ByteCursor& in, std::size_t count_at, std::uint8_t count, FormDescription& form) {
    form.window = ReadRecord(in, 0);
    ExpectMarker(in, ListMarker::BeginControls, "after the window's record");
    // The count is a single byte, so this reserves room for 255 records at most. The loop below
    // goes by the markers and not by the count.
    form.controls.reserve(count);
    for (;;) {
        // A record is read before any marker is looked at, so the list holds at least one control.
        // The next id due is the number of controls read so far plus one.
        form.controls.push_back(ReadRecord(in, form.controls.size() + 1));
        const std::size_t at = in.offset();
        const std::uint8_t marker = ReadMarker(in);
        if (marker == static_cast<std::uint8_t>(ListMarker::EndControls)) break;
        // After a record only two markers are possible: 0x03 promises another record and 0x02 ends
        // the list.
        if (marker != static_cast<std::uint8_t>(ListMarker::NextControl))
            Refuse(at, "list marker " + Hex(marker) + " after " + std::string(form.controls.back().name) +
                           "'s record, where 0x03 or 0x02 is due");
    }
    // The count stands far back in the header, so its offset is handed down to let the refusal
    // point there.
    if (form.controls.size() != count)
        Refuse(count_at, "the control count is " + std::to_string(count) + ", but the list holds " +
                             std::to_string(form.controls.size()) + " controls");
    ExpectMarker(in, ListMarker::End, "after the list of controls");
    // Bytes left over mean that the layout was not what was read, so they are refused and not
    // ignored.
    if (in.offset() != in.size())
        Refuse(in.offset(), "the description goes on for " + description::CountOf(in.size() - in.offset(), "byte") +
                                " behind the final marker 0x04");
}

// The fixed header puts the leading bytes at 0, its number at 2, the control count at 4, three
// 16-byte identifiers from 5, the reserved bytes from 53 and the body size at 89. The window's
// record starts at 93.
FormDescription ReadForm(ByteCursor& in) {
    ExpectBytes(in, description::kLeadingBytes, "the leading bytes");
    const std::size_t number_at = in.offset();
    if (const auto number = in.Number<std::uint16_t>("the header's number"); number != description::kHeaderNumber)
        Refuse(number_at, "the header's number is " + std::to_string(number) + ", not 49");
    const std::size_t count_at = in.offset();
    const std::uint8_t count = in.Byte("the control count");

    // Initialisers in braces are evaluated from left to right, so the three identifiers are read
    // in their stored order.
    FormDescription form{.window_id = ReadGuid(in, "the window identifier"),
                         .second_id = ReadGuid(in, "the second identifier"),
                         .class_id = ReadGuid(in, "the class identifier"),
                         .window = {}};

    const std::size_t reserved_at = in.offset();
    const Bytes reserved = in.Take(description::kReservedLength, "the reserved bytes");
    if (const auto set = std::ranges::find_if(reserved, [](std::uint8_t b) { return b != 0; }); set != reserved.end())
        Refuse(reserved_at + static_cast<std::size_t>(set - reserved.begin()),
               "a reserved byte is " + Hex(*set) + ", not 0x00");

    const std::uint32_t body_size = in.Number<std::uint32_t>("the body size");
    // The body counts its own size field, so a 200-byte description has a body of 111. The
    // subtraction cannot wrap, because reading the size has already shown that the description has
    // at least 93 bytes.
    if (const std::size_t body = in.size() - description::kBodySizeOffset; body_size != body)
        Refuse(description::kBodySizeOffset, "the body size is " + std::to_string(body_size) + ", but the " +
                                                 std::to_string(in.size()) + "-byte description has a body of " +
                                                 std::to_string(body));

    ReadBody(in, count_at, count, form);
    return form;
}

}  // namespace

std::string DescriptionError::Describe() const {
    return "window description, byte " + std::to_string(offset) + ": " + condition;
}

// Only a broken layout becomes an error result; other exceptions, such as a failed allocation,
// pass through to the caller. The buffer behind `bytes` must outlive the returned form.
ReadResult ReadDescription(Bytes bytes) {
    try {
        ByteCursor in(bytes);
        return {ReadForm(in), {}};
    } catch (const DescriptionError& error) {
        return {std::nullopt, error};
    }
}

}  // namespace korvale::rt
