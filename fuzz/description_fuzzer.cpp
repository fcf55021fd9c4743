// Any bytes at all given to the window description reader: it must come
// back with a description or a refusal, never read outside the bytes, and
// hand out views that lie inside them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>

#include "runtime/description/description_reader.h"

namespace {

using korvale::rt::Bytes;

void ExpectInside(Bytes input, const void* data, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    const std::less_equal<const std::uint8_t*> before;
    if (!before(input.data(), first) || !before(first + size, input.data() + input.size())) std::abort();
}

void ExpectInside(Bytes input, std::string_view text) { ExpectInside(input, text.data(), text.size()); }

template <class View>
void ExpectInside(Bytes input, const std::optional<View>& view) {
    if (view) ExpectInside(input, view->data(), view->size());
}

void ExpectInside(Bytes input, const korvale::rt::ControlDescription& control) {
    ExpectInside(input, control.name);
    ExpectInside(input, control.caption);
    ExpectInside(input, control.link_topic);
    ExpectInside(input, control.picture);
    ExpectInside(input, control.icon);
    if (control.font) ExpectInside(input, control.font->face);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes input(data, size);
    const korvale::rt::ReadResult read = korvale::rt::ReadDescription(input);
    if (!read.form) {
        if (read.error.offset > size || read.error.condition.empty()) std::abort();
        return 0;
    }
    ExpectInside(input, read.form->window);
    for (const korvale::rt::ControlDescription& control : read.form->controls) ExpectInside(input, control);
    return 0;
}
