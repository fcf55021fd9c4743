/*
 * Turns the version details into a flat run of thirteen 32-bit numbers, two fixed here and eleven
 * taken from info.
 */
#include "tools/resource_maker/fixed_file_info.h"

#include "runtime/byte_sink.h"

namespace korvale::resources {
namespace {

constexpr std::uint32_t kSignature = 0xFEEF04BD;
constexpr std::uint32_t kStructureVersion = 0x00010000;  // 1.0

}  // namespace

std::vector<std::uint8_t> EncodeFixedFileInfo(const FixedFileInfo& info) {
    rt::ByteSink out;
    // The order of this list is the layout: no field carries a tag, so swapping two would silently
    // exchange their meanings.
    for (const std::uint32_t field :
         {kSignature, kStructureVersion, info.file_version_ms, info.file_version_ls, info.product_version_ms,
          info.product_version_ls, info.flags_mask, info.flags, info.os, info.type, info.subtype, info.date_ms,
          info.date_ls}) {
        out.Number<std::uint32_t>(field);
    }
    return out.bytes();
}

}  // namespace korvale::resources
