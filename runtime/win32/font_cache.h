#pragma once

#include <windows.h>

#include <vector>

#include "gdi_handle.h"
#include "runtime/form_description.h"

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
