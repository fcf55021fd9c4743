#pragma once

#include <cstdint>
#include <vector>

#include "runtime/form_description.h"

namespace korvale::rt {

// Lays out a window description in its stored encoding: the header, the
// window's record, then each control's, every length computed from what it
// counts and only the properties that are set.
std::vector<std::uint8_t> WriteDescription(const FormDescription& form);

}  // namespace korvale::rt
