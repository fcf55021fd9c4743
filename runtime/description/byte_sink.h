#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/form_description.h"

namespace korvale::rt::description {

// Collects a description's bytes in order, numbers little-endian. A length
// that counts bytes written later is put in once they are.
class ByteSink {
public:
    std::size_t size() const { return bytes_.size(); }

    void Byte(std::uint8_t byte) { bytes_.push_back(byte); }
    void Append(Bytes bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    template <std::integral T>
    void Number(T value) {
        bytes_.resize(bytes_.size() + sizeof(T));
        PutAt(bytes_.size() - sizeof(T), value);
    }

    // Overwrites the sizeof(T) bytes at `offset`, which were written before.
    template <std::integral T>
    void PutAt(std::size_t offset, T value) {
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i, bits = static_cast<decltype(bits)>(std::uint64_t{bits} >> 8))
            bytes_.at(offset + i) = static_cast<std::uint8_t>(bits);
    }

    std::vector<std::uint8_t> Release() && { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace korvale::rt::description
