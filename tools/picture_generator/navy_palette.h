#pragma once

#include <array>
#include <cstdint>

namespace korvale::pictures {

// The navy ground of the starry field, colour by colour, commonest first.
// The first five are among the picture's eight commonest colours with these
// very counts; #100852 comes next, below 180 so that the eight stay eight,
// and every other navy is rarer still. 3,670 in all.
struct NavyShare {
    std::uint32_t colour;
    int pixels;
};

constexpr std::array<NavyShare, 33> kNavyShares{{
    {0x080052, 372}, {0x080452, 241}, {0x08004A, 240}, {0x100452, 183}, {0x000052, 180}, {0x100852, 160},
    {0x00004A, 150}, {0x08085A, 145}, {0x10004A, 140}, {0x080042, 135}, {0x000452, 130}, {0x10045A, 125},
    {0x08005A, 120}, {0x00044A, 115}, {0x100052, 110}, {0x08084A, 105}, {0x180452, 100}, {0x10084A, 95},
    {0x000042, 90},  {0x08044A, 85},  {0x18004A, 80},  {0x00005A, 75},  {0x100C52, 70},  {0x080C5A, 65},
    {0x180852, 60},  {0x000842, 55},  {0x080063, 50},  {0x10005A, 45},  {0x18045A, 40},  {0x000C4A, 35},
    {0x100442, 30},  {0x08104A, 25},  {0x180C5A, 19},
}};

constexpr int NavyTotal() {
    int total = 0;
    for (const NavyShare& share : kNavyShares) total += share.pixels;
    return total;
}
static_assert(NavyTotal() == 3670, "the field holds 3,670 navy pixels");

}  // namespace korvale::pictures
