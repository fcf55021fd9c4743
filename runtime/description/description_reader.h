#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "runtime/form_description.h"

namespace korvale::rt {

// Where a stored window description first breaks its layout, and how.
struct DescriptionError {
    std::size_t offset;
    std::string condition;

    std::string Describe() const;  // "window description, byte N: condition"
};

struct ReadResult {
    std::optional<FormDescription> form;  // set when the whole description read
    DescriptionError error;               // otherwise, the first broken condition
};

// Reads a stored window description front to back, checking every length,
// count, id and marker, and never reading outside `bytes`. Texts and
// pictures in the result are views into `bytes`.
ReadResult ReadDescription(Bytes bytes);

}  // namespace korvale::rt
