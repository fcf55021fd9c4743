#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvale::picture_test {

// Reads little-endian numbers out of a file image, checking every read
// against the file's length: a short or damaged file fails loudly here
// rather than being read past its end.
class ByteReader {
public:
    explicit ByteReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    std::size_t Size() const { return bytes_.size(); }

    std::uint32_t U8(std::size_t offset) const {
        Need(offset, 1);
        return bytes_[offset];
    }
    std::uint32_t U16(std::size_t offset) const { return U8(offset) | U8(offset + 1) << 8; }
    std::uint32_t U32(std::size_t offset) const { return U16(offset) | U16(offset + 2) << 16; }
    std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

    // Fails unless count bytes from offset lie inside the file.
    void Need(std::size_t offset, std::size_t count) const {
        if (offset > bytes_.size() || count > bytes_.size() - offset) {
            throw std::out_of_range("read of " + std::to_string(count) + " bytes at offset " + std::to_string(offset) +
                                    " runs past the end of a " + std::to_string(bytes_.size()) + "-byte file");
        }
    }

private:
    const std::vector<std::uint8_t>& bytes_;
};

}  // namespace korvale::picture_test
