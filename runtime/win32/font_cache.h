#pragma once

#include <windows.h>

#include <vector>

#include "runtime/form_description.h"
#include "runtime/win32/gdi_handle.h"

namespace korvale::rt::win32 {

// Makes each distinct font once; controls that store the same font share it.
class FontCache {
public:
    HFONT Font(const FontDescription& font);

private:
    struct Entry {
        FontDescription description;
        win32::Font font;
    };
    std::vector<Entry> entries_;
};

}  // namespace korvale::rt::win32
