#pragma once

#include <filesystem>
#include <string_view>

#include "tools/resource_maker/version_block.h"

namespace korvale::resources {

// An executable's version information from a version file, whose form
// resources/version.txt states: the fixed part of a Win32 application with
// the file's two versions, one translation of its language and code page,
// and one string table of its strings in their order. Throws MalformedFile
// naming the line at fault, or the key that is missing.
VersionBlock ParseVersionFile(std::string_view text);

// The same, read from a file; its errors also name the file.
VersionBlock ReadVersionFile(const std::filesystem::path& path);

}  // namespace korvale::resources
