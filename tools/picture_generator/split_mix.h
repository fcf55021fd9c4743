#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace korvale::pictures {

// The generator's only source of chance: SplitMix64 from a fixed seed. It is
// ours rather than a standard engine with a distribution, because the
// distributions may draw differently from one standard library to the next
// and the committed pictures must come out the same byte for byte everywhere.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number from 0 to n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

    // A whole number from low to high, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }

    // A small jitter from -amplitude to amplitude, likelier near 0.
    int Jitter(int amplitude) {
        const int first = Between(-amplitude, amplitude);
        return (first + Between(-amplitude, amplitude)) / 2;
    }

    // Jitters for red, green and blue, drawn in that order. Draws are never
    // made inside one call's argument list: compilers evaluate arguments in
    // different orders, and the pictures would come out differently.
    std::array<int, 3> Jitters(int red, int green, int blue) {
        const int r = Jitter(red);
        const int g = Jitter(green);
        return {r, g, Jitter(blue)};
    }

    // Fisher-Yates, written out for the same reason as the engine.
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Below(static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace korvale::pictures
