/*
 * Finds a picture by comparing the bytes of its file with those of each entry, and decodes it when
 * no entry matches.
 */
#include "runtime/win32/picture_cache.h"

#include <algorithm>

#include "runtime/win32/picture_files.h"

namespace korvale::rt::win32 {
namespace {

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info)) return {0, 0};
    return {info.bmWidth, info.bmHeight};
}

}  // namespace

Picture PictureCache::Find(Bytes file) {
    const auto same = [file](const Entry& entry) { return std::ranges::equal(entry.file, file); };
    auto found = std::ranges::find_if(entries_, same);
    if (found == entries_.end()) {
        Bitmap bitmap = DecodeBitmapFile(file);
        const SIZE size = BitmapSize(bitmap.get());
        // A file that did not decode is kept too, with a null bitmap and size 0 by 0, so it is not
        // tried again.
        entries_.push_back({file, std::move(bitmap), size});
        found = std::prev(entries_.end());
    }
    return {found->bitmap.get(), found->size};
}

}  // namespace korvale::rt::win32
