// Prepares the executable's three resources from the window icon file: the
// icon image under its own identifier, the icon group that names it, and
// the version information. The resource compiler takes each file whole.
#include <exception>
#include <iostream>

#include "tools/file_bytes.h"
#include "icon_file.h"
#include "icon_group.h"
#include "korvale_version.h"
#include "resources/resource_ids.h"

int main(int argc, char** argv) {
    namespace resources = korvale::resources;
    if (argc != 5) {
        std::cerr << "usage: resource_maker ICON_FILE ICON_IMAGE_OUT ICON_GROUP_OUT VERSION_OUT\n";
        return 2;
    }
    try {
        const std::vector<std::uint8_t> icon_file = korvale::tools::ReadFileBytes(argv[1]);
        const resources::IconFileImage icon = resources::ReadIconFile(icon_file);
        korvale::tools::WriteFileBytes(argv[2], icon.image);
        korvale::tools::WriteFileBytes(argv[3], resources::IconGroup(icon, KORVALE_ICON_IMAGE_ID));
        korvale::tools::WriteFileBytes(argv[4], resources::WriteVersionResource(resources::KorvaleVersion()));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "resource_maker: " << error.what() << "\n";
        return 1;
    }
}
