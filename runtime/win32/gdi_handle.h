#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace korvale::rt::win32 {

// Owning handles of GDI and USER objects: each is given back when its owner goes.
template <class Handle, auto Free>
struct FreeHandle {
    void operator()(Handle handle) const { Free(handle); }
};

template <class Handle, auto Free>
using OwnedHandle = std::unique_ptr<std::remove_pointer_t<Handle>, FreeHandle<Handle, Free>>;

using Bitmap = OwnedHandle<HBITMAP, &DeleteObject>;
using Brush = OwnedHandle<HBRUSH, &DeleteObject>;
using Font = OwnedHandle<HFONT, &DeleteObject>;
using Icon = OwnedHandle<HICON, &DestroyIcon>;
using MemoryDc = OwnedHandle<HDC, &DeleteDC>;

}  // namespace korvale::rt::win32
