#pragma once

#include <windows.h>

#include <vector>

#include "runtime/form_description.h"
#include "runtime/win32/gdi_handle.h"

namespace korvale::rt::win32 {

// A decoded picture as the window draws it: at its own size.
struct Picture {
    HBITMAP bitmap;  // null when the file did not decode
    SIZE size;
};

// Decodes each distinct bitmap file once. Controls that store copies of the
// same file, byte for byte, share the one bitmap. The files are not copied:
// they must stay where they are while the cache lives.
class PictureCache {
public:
    Picture Find(Bytes file);

private:
    struct Entry {
        Bytes file;
        Bitmap bitmap;
        SIZE size;
    };
    std::vector<Entry> entries_;
};

}  // namespace korvale::rt::win32
