#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvale::resources {

using Bytes = std::span<const std::uint8_t>;

// A file that does not hold what its format promises: a field past its end,
// a count or an offset that leads outside it, a value the format forbids.
class MalformedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Little-endian fields read at offsets into one file image; every read is
// checked against the image's length before it touches a byte.
class ByteReader {
public:
    explicit ByteReader(Bytes bytes) : bytes_(bytes) {}

    std::size_t Size() const { return bytes_.size(); }

    Bytes Slice(std::size_t offset, std::size_t length, const char* what) const {
        if (offset > bytes_.size() || length > bytes_.size() - offset) {
            throw MalformedFile(std::string(what) + " lies past the end of the file");
        }
        return bytes_.subspan(offset, length);
    }
    std::uint8_t U8(std::size_t offset, const char* what) const { return Slice(offset, 1, what)[0]; }
    std::uint16_t U16(std::size_t offset, const char* what) const {
        const Bytes field = Slice(offset, 2, what);
        return static_cast<std::uint16_t>(field[0] | field[1] << 8);
    }
    std::uint32_t U32(std::size_t offset, const char* what) const {
        const Bytes field = Slice(offset, 4, what);
        return static_cast<std::uint32_t>(field[0]) | static_cast<std::uint32_t>(field[1]) << 8 |
               static_cast<std::uint32_t>(field[2]) << 16 | static_cast<std::uint32_t>(field[3]) << 24;
    }

private:
    Bytes bytes_;
};

}  // namespace korvale::resources
