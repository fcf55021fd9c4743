// Mends a linked executable's resource directory in place; see
// MendResources for what it sets and why.
#include <exception>
#include <iostream>

#include "tools/file_bytes.h"
#include "tools/resource_maker/resource_mending.h"

int main(int argc, char** argv) {
    namespace resources = korvale::resources;
    if (argc != 2) {
        std::cerr << "usage: resource_mender EXECUTABLE\n";
        return 2;
    }
    try {
        std::vector<std::uint8_t> image = korvale::tools::ReadFileBytes(argv[1]);
        resources::MendResources(image);
        korvale::tools::WriteFileBytes(argv[1], image);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "resource_mender: " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
}
