#pragma once

#include "runtime/form_description.h"
#include "runtime/win32/gdi_handle.h"

namespace korvale::rt::win32 {

// Decodes a bitmap file (file header, info header, colour table, then the
// uncompressed rows) into a bitmap for the screen. Null when the file breaks
// its own layout or is of a kind this does not decode.
Bitmap DecodeBitmapFile(Bytes file);

// Makes an icon from the first image of an icon file, at that image's own
// size. Null when the file breaks its own layout.
Icon DecodeIconFile(Bytes file);

}  // namespace korvale::rt::win32
