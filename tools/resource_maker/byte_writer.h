/*
 * Builds a little-endian byte image in one growing vector. Wider writes split into narrower ones,
 * low half first, down to U8. Fields already written can be patched in place without changing the
 * length.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace korvale::resources {

// Appends little-endian fields with no padding between them.
class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value & 0xFF));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    // 0x12345678 goes out as 78 56 34 12.
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value & 0xFFFF));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    // The span must not view this writer's own buffer, which may move as it grows.
    void Append(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    // Counts from the buffer's start: 5 bytes grow to 8, while 8 stay 8.
    void PadTo4() {
        while (bytes_.size() % 4 != 0) U8(0);
    }
    std::size_t Size() const { return bytes_.size(); }
    // Both bytes must already exist, as at throws std::out_of_range past the end.
    void PutU16At(std::size_t offset, std::uint16_t value) {
        bytes_.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
        bytes_.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
    }

    const std::vector<std::uint8_t>& Data() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Overwrites a 32-bit little-endian field of a file image in place.
inline void PutU32(std::vector<std::uint8_t>& image, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) image.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace korvale::resources
