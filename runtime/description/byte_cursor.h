#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/description/description_reader.h"
#include "runtime/form_description.h"

namespace korvale::rt::description {

// Stops reading: the description breaks a condition at `offset`.
[[noreturn]] inline void Refuse(std::size_t offset, std::string condition) {
    throw DescriptionError{offset, std::move(condition)};
}

// "1 byte", "2 bytes".
inline std::string CountOf(std::size_t count, std::string_view thing) {
    return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

// A little-endian number from exactly sizeof(T) bytes.
template <std::integral T>
T LittleEndian(Bytes bytes) {
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        value = static_cast<std::make_unsigned_t<T>>((std::uint64_t{value} << 8) | bytes[i]);
    return static_cast<T>(value);
}

// Reads a description front to back. Every read first checks that its
// bytes lie inside the description, so nothing past its end is touched;
// `what` names the field in the refusal when they do not.
class ByteCursor {
public:
    explicit ByteCursor(Bytes bytes) : bytes_(bytes) {}

    std::size_t offset() const { return offset_; }
    std::size_t size() const { return bytes_.size(); }

    Bytes Take(std::size_t count, std::string_view what) {
        if (count > bytes_.size() - offset_)
            Refuse(offset_, "reading " + std::string(what) + " (" + CountOf(count, "byte") +
                                ") runs past the description's end at byte " + std::to_string(bytes_.size()));
        const Bytes taken = bytes_.subspan(offset_, count);
        offset_ += count;
        return taken;
    }

    std::uint8_t Byte(std::string_view what) { return Take(1, what)[0]; }

    template <std::integral T>
    T Number(std::string_view what) {
        return LittleEndian<T>(Take(sizeof(T), what));
    }

private:
    Bytes bytes_;
    std::size_t offset_ = 0;
};

}  // namespace korvale::rt::description
