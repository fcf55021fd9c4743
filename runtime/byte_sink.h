#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvale::rt {

// Overwrites the sizeof(T) bytes at `offset` of a file image with a
// little-endian number; throws std::out_of_range past the image's end.
template <std::integral T>
void PutNumberAt(std::vector<std::uint8_t>& image, std::size_t offset, T value) {
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i, bits = static_cast<decltype(bits)>(std::uint64_t{bits} >> 8))
        image.at(offset + i) = static_cast<std::uint8_t>(bits);
}

// Collects a file image's bytes in order, numbers little-endian, with no
// padding but what is asked for. A length that counts bytes written later
// is put in once they are.
class ByteSink {
public:
    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    void Byte(std::uint8_t byte) { bytes_.push_back(byte); }
    void Append(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    template <std::integral T>
    void Number(T value) {
        bytes_.resize(bytes_.size() + sizeof(T));
        PutAt(bytes_.size() - sizeof(T), value);
    }

    // Zero bytes up to the next multiple of `alignment`.
    void PadTo(std::size_t alignment) { bytes_.resize((bytes_.size() + alignment - 1) / alignment * alignment); }

    // Overwrites the sizeof(T) bytes at `offset`, which were written before.
    template <std::integral T>
    void PutAt(std::size_t offset, T value) {
        PutNumberAt(bytes_, offset, value);
    }

    std::vector<std::uint8_t> Release() && { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace korvale::rt
