#pragma once

#include "version_block.h"

namespace korvale::resources {

// KORVALE.exe's version information: version 1.0.0.0 and one string table,
// in US English with UTF-16 text.
VersionBlock KorvaleVersion();

}  // namespace korvale::resources
