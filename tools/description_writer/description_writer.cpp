// Writes Form1's stored description at build time, from its layout and the
// two picture files it carries:
//     description_writer <star.ico> <background.bmp> <output>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/description/description_writer.h"
#include "src/sign_chooser_window.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    return bytes;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: description_writer <star.ico> <background.bmp> <output>\n";
        return 2;
    }
    const std::string output = argv[3];
    try {
        const std::vector<std::uint8_t> icon = ReadFile(argv[1]);
        const std::vector<std::uint8_t> tile = ReadFile(argv[2]);
        WriteFile(output, korvale::rt::WriteDescription(korvale::Form1Layout({.icon = icon, .tile = tile})));
    } catch (const std::exception& error) {
        // A half-written block must not pass for an up-to-date one.
        std::error_code ignored;
        std::filesystem::remove(output, ignored);
        std::cerr << "description_writer: " << error.what() << '\n';
        return 1;
    }
}
