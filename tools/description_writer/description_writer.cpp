// Writes Form1's stored description at build time, from its layout and the
// two picture files it carries:
//     description_writer <star.ico> <background.bmp> <output>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/description/description_writer.h"
#include "src/sign_chooser_window.h"
#include "tools/file_bytes.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: description_writer <star.ico> <background.bmp> <output>\n";
        return 2;
    }
    const std::string output = argv[3];
    try {
        const std::vector<std::uint8_t> icon = korvale::tools::ReadFileBytes(argv[1]);
        const std::vector<std::uint8_t> tile = korvale::tools::ReadFileBytes(argv[2]);
        korvale::tools::WriteFileBytes(output, korvale::rt::WriteDescription(korvale::Form1Layout({.icon = icon, .tile = tile})));
    } catch (const std::exception& error) {
        // A half-written block must not pass for an up-to-date one.
        std::error_code ignored;
        std::filesystem::remove(output, ignored);
        std::cerr << "description_writer: " << error.what() << '\n';
        return 1;
    }
}
