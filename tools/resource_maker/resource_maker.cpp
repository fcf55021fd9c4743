// Prepares the executable's three resources from the window icon file and
// the version file: the icon image under its own identifier, the icon group
// that names it, and the version information. The resource compiler takes
// each file whole.
#include <exception>
#include <iostream>

#include "resources/resource_ids.h"
#include "tools/file_bytes.h"
#include "tools/resource_maker/icon_file.h"
#include "tools/resource_maker/icon_group.h"
#include "tools/resource_maker/version_file.h"

int main(int argc, char** argv) {
    namespace resources = korvale::resources;
    if (argc != 6) {
        std::cerr << "usage: resource_maker ICON_FILE VERSION_FILE ICON_IMAGE_OUT ICON_GROUP_OUT VERSION_OUT\n";
        return 2;
    }
    try {
        const std::vector<std::uint8_t> icon_file = korvale::tools::ReadFileBytes(argv[1]);
        const resources::IconFileImage icon = resources::ReadIconFile(icon_file);
        const resources::VersionBlock version = resources::ReadVersionFile(argv[2]);
        korvale::tools::WriteFileBytes(argv[3], icon.image);
        korvale::tools::WriteFileBytes(argv[4], resources::IconGroup(icon, KORVALE_ICON_IMAGE_ID));
        korvale::tools::WriteFileBytes(argv[5], resources::WriteVersionResource(version));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "resource_maker: " << error.what() << "\n";
        return 1;
    }
}
