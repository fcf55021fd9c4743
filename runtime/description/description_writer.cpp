/*
 * Lays out a window model in the stored encoding: the fixed header, the window's record, then the
 * controls' records between list markers. WriteRecord walks the code table of the record's class,
 * and WriteProperty emits those properties that are set. Sizes that count later bytes are first
 * written as zeros and overwritten once those bytes exist. A value that does not fit its field
 * throws instead of being cut, and the bytes are handed out only at the end, so a failure leaves
 * no partial result.
 */
#include "runtime/description/description_writer.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/byte_sink.h"
#include "runtime/description/description_format.h"

namespace korvale::rt {
namespace {

using description::ListMarker;
using description::Property;
using description::PropertyCode;

// A count or value narrowed to its stored field, refused when it does not fit.
template <std::integral T>
T Fitted(std::integral auto value, std::string_view what) {
    // Compares by value across signed and unsigned types: 70000 is refused for a 16-bit length,
    // and a negative number for any unsigned field.
    if (!std::in_range<T>(value))
        throw std::length_error(std::string(what) + " of " + std::to_string(value) + " does not fit its field");
    return static_cast<T>(value);
}

void WriteGuid(ByteSink& out, const Guid& id) {
    out.Number(id.data1);
    out.Number(id.data2);
    out.Number(id.data3);
    out.Append(id.data4);
}

void WriteString(ByteSink& out, std::string_view text) {
    // Checked before anything of the text is written, since the reader refuses a zero within a
    // string's length.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw std::invalid_argument("a text holds a 0x00 at its byte " + std::to_string(nul));
    out.Number(Fitted<std::uint16_t>(text.size(), "a text's length"));
    for (const char c : text) out.Byte(static_cast<std::uint8_t>(c));
    out.Byte(0x00);
}

// T must match the width the reader uses for the same property. With 16-bit fields a coordinate of
// 40000 throws, as the largest that fits is 32767.
template <std::integral T>
void WriteRect(ByteSink& out, const Rect& rect) {
    for (const std::int32_t value : {rect.left, rect.top, rect.width, rect.height})
        out.Number(Fitted<T>(value, "a place or size"));
}

void WritePicture(ByteSink& out, Bytes file) {
    const auto payload_length = Fitted<std::uint32_t>(file.size(), "a picture's length");
    // A 3-byte file gets a block length of 11 and a payload length of 3. The sum is made in 64
    // bits, so a file too long for the block length is refused and does not wrap.
    out.Number(Fitted<std::uint32_t>(std::uint64_t{payload_length} + description::kPictureHeadLength,
                                     "a picture's block length"));
    out.Append(description::kPictureMarker);
    out.Number(payload_length);
    out.Append(file);
}

void WriteFont(ByteSink& out, const FontDescription& font) {
    out.Byte(description::kFontVersion);
    out.Number(font.charset);
    out.Byte(font.flags);
    out.Number(font.weight);
    out.Number(font.size_e4);
    out.Byte(Fitted<std::uint8_t>(font.face.size(), "a font's face length"));
    for (const char c : font.face) out.Byte(static_cast<std::uint8_t>(c));
}

// Writes one property record when the control stores that property.
template <class T, class Write>
bool Put(ByteSink& out, std::uint8_t code, const std::optional<T>& value, Write write) {
    // An unset property leaves no trace, not even its code, and so reads back as unset.
    if (!value) return false;
    out.Byte(code);
    // std::invoke lets `write` be either a function taking the sink and the value or a pointer to
    // a ByteSink member, which is then called on the sink.
    std::invoke(write, out, *value);
    return true;
}

// Tells whether a property was written, which WriteRecord counts. ClientRect and ControlRect both
// take the one rect field and differ only in the width of its numbers.
bool WriteProperty(ByteSink& out, const PropertyCode& entry, const ControlDescription& c) {
    const std::uint8_t code = entry.code;
    switch (entry.property) {
        case Property::Caption: return Put(out, code, c.caption, WriteString);
        case Property::BackColor: return Put(out, code, c.back_colour, &ByteSink::Number<std::uint32_t>);
        case Property::Icon: return Put(out, code, c.icon, WritePicture);
        case Property::LinkTopic: return Put(out, code, c.link_topic, WriteString);
        case Property::MaxButton:
            return Put(out, code, c.max_button, [](ByteSink& o, bool on) { o.Byte(on ? 1 : 0); });
        case Property::ClientRect: return Put(out, code, c.rect, WriteRect<std::int32_t>);
        case Property::ControlRect: return Put(out, code, c.rect, WriteRect<std::int16_t>);
        case Property::TabIndex: return Put(out, code, c.tab_index, &ByteSink::Number<std::int16_t>);
        case Property::ForeColor: return Put(out, code, c.fore_colour, &ByteSink::Number<std::uint32_t>);
        case Property::Font: return Put(out, code, c.font, WriteFont);
        case Property::Picture: return Put(out, code, c.picture, WritePicture);
    }
    return false;
}

// Counts the optional fields that are set, whatever the class. A new optional property must be
// added here, or WriteRecord's comparison no longer matches.
std::size_t SetPropertyCount(const ControlDescription& c) {
    const bool set[]{c.caption.has_value(),    c.rect.has_value(), c.tab_index.has_value(),  c.fore_colour.has_value(),
                     c.font.has_value(),       c.picture.has_value(), c.back_colour.has_value(), c.icon.has_value(),
                     c.link_topic.has_value(), c.max_button.has_value()};
    return static_cast<std::size_t>(std::ranges::count(set, true));
}

// The record's size is put in once everything it counts is written.
void WriteRecord(ByteSink& out, std::uint8_t id, const ControlDescription& control) {
    const std::size_t start = out.size();
    out.Number(std::uint32_t{0});
    out.Byte(id);
    WriteString(out, control.name);
    out.Byte(static_cast<std::uint8_t>(control.class_code));
    std::size_t written = 0;
    // Following the table gives the rising codes that the reader insists on.
    for (const PropertyCode& entry : description::PropertyCodes(control.class_code))
        if (WriteProperty(out, entry, control)) ++written;
    // Catches a property the class has no code for, which the loop would silently drop: an Image
    // with a caption and a picture has two set but only one written.
    if (written != SetPropertyCount(control))
        throw std::invalid_argument(std::string(control.name) + " sets a property that class " +
                                    std::string(description::ClassName(control.class_code)) + " does not store");
    out.Byte(description::kEndOfRecord);
    out.PutAt(start, Fitted<std::uint32_t>(out.size() - start, "a record's size"));
}

void WriteMarker(ByteSink& out, ListMarker marker) { out.Byte(static_cast<std::uint8_t>(marker)); }

}  // namespace

std::vector<std::uint8_t> WriteDescription(const FormDescription& form) {
    // The list of controls has no form for an empty list.
    if (form.controls.empty()) throw std::invalid_argument("a window description holds at least one control");
    // Limits the list to 255 controls, which also keeps the one-byte ids in the loop below from
    // wrapping.
    const auto count = Fitted<std::uint8_t>(form.controls.size(), "the control count");

    ByteSink out;
    out.Append(description::kLeadingBytes);
    out.Number(description::kHeaderNumber);
    out.Byte(count);
    WriteGuid(out, form.window_id);
    WriteGuid(out, form.second_id);
    WriteGuid(out, form.class_id);
    for (std::size_t i = 0; i < description::kReservedLength; ++i) out.Byte(0x00);
    out.Number(std::uint32_t{0});  // the body size, put in at the end

    WriteRecord(out, 0, form.window);
    WriteMarker(out, ListMarker::BeginControls);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) WriteMarker(out, ListMarker::NextControl);
        WriteRecord(out, static_cast<std::uint8_t>(i + 1), form.controls[i]);  // ids 1 to count
    }
    WriteMarker(out, ListMarker::EndControls);
    WriteMarker(out, ListMarker::End);

    // Like a record's size, this counts its own four bytes: a finished description of 200 bytes
    // stores 111.
    out.PutAt(description::kBodySizeOffset,
              Fitted<std::uint32_t>(out.size() - description::kBodySizeOffset, "the body size"));
    return std::move(out).Release();
}

}  // namespace korvale::rt
