// Writes the window's two pictures, background.bmp and star.ico, into the
// directory it is given. Both are made from fixed rules and one fixed seed,
// checked against every figure they must show, and written only if they
// hold them all; otherwise it names what failed and exits non-zero.
#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/file_bytes.h"
#include "tools/picture_generator/background_check.h"
#include "tools/picture_generator/background_picture.h"
#include "tools/picture_generator/bmp_file.h"
#include "tools/picture_generator/ico_file.h"
#include "tools/picture_generator/icon_check.h"
#include "tools/picture_generator/star_icon.h"

namespace {

using korvale::pictures::FigureReport;

int Generate(const std::filesystem::path& directory) {
    namespace pictures = korvale::pictures;
    const pictures::Canvas background = pictures::DrawBackground();
    const pictures::IconPixels icon = pictures::DrawStarIcon();
    FigureReport report;
    pictures::CheckBackground(background, report);
    pictures::CheckIcon(icon, report);
    const std::vector<std::uint8_t> bmp = pictures::EncodeBmp(background);
    const std::vector<std::uint8_t> ico = pictures::EncodeIco(icon);
    report.Expect(bmp.size() == pictures::kBmpFileSize, "background file of 30054 bytes");
    report.Expect(ico.size() == pictures::kIcoFileSize, "icon file of 766 bytes");
    for (const std::string& figure : report.Failures())
        std::cerr << "picture_generator: figure not met: " << figure << "\n";
    if (!report.Failures().empty()) return 1;
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);  // a missing one shows when writing
    korvale::tools::WriteFileBytes(directory / "background.bmp", bmp);
    korvale::tools::WriteFileBytes(directory / "star.ico", ico);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: picture_generator OUTPUT_DIRECTORY\n";
        return 2;
    }
    try {
        return Generate(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "picture_generator: " << error.what() << "\n";
        return 1;
    }
}
