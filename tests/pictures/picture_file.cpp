#include "picture_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace korvale::picture_test {

std::vector<std::uint8_t> ReadPictureFile(const std::string& name) {
    const std::string path = std::string(KORVALE_RESOURCES) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace korvale::picture_test
