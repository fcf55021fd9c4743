/*
 * Reads a 32-bit PE image from its DOS header to its resources. Each header tells where the next
 * one stands, so they are read in file order, and the section list is complete before an image
 * address is turned into file bytes. The resource directory is then walked depth first, and each
 * table and resource found is added to the result along with its file offset, which lets a caller
 * overwrite fields in place. The data of the resources are views, so the file's bytes must outlive
 * the result.
 */
#include "tools/resource_maker/pe_image.h"

#include <set>
#include <string>

namespace korvale::resources {
namespace {

constexpr std::size_t kNewHeaderPointer = 0x3C;
constexpr std::size_t kFileHeaderSize = 20;
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::size_t kTableHeaderSize = 16;
constexpr std::size_t kEntrySize = 8;
constexpr std::size_t kDataEntrySize = 16;
constexpr std::uint32_t kSubdirectoryFlag = 0x80000000;

struct Section {
    std::uint32_t virtual_address;
    std::uint32_t loaded_size;  // what of the raw data the loader maps
    std::uint32_t raw_offset;
};

// Asks for each 40-byte header whole before reading its fields, so a table cut short by the end of
// the file fails at the first incomplete header.
std::vector<Section> ReadSections(const ByteReader& in, std::size_t table, std::uint16_t count) {
    std::vector<Section> sections;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t header = table + i * kSectionHeaderSize;
        in.Slice(header, kSectionHeaderSize, "a section header");
        const std::uint32_t virtual_size = in.U32(header + 8, "a section header");
        const std::uint32_t raw_size = in.U32(header + 16, "a section header");
        // The smaller of the two sizes counts. With a virtual size of 0x1234 and 0x1400 raw bytes,
        // the last 0x1CC are file padding; with 0x3000 and 0x200, what lies past 0x200 is zero
        // fill with no bytes in the file. A virtual size of 0 means the raw size holds.
        sections.push_back(Section{
            .virtual_address = in.U32(header + 12, "a section header"),
            .loaded_size = virtual_size != 0 && virtual_size < raw_size ? virtual_size : raw_size,
            .raw_offset = in.U32(header + 20, "a section header"),
        });
    }
    return sections;
}

// The file bytes at an address of the loaded image, which must lie whole
// within one section's loaded data.
Bytes AtAddress(const ByteReader& in, const std::vector<Section>& sections, std::uint32_t address, std::uint32_t size,
                const char* what) {
    // The first section that holds the address decides; later ones are not tried, even when the
    // size does not fit.
    for (const Section& section : sections) {
        if (address < section.virtual_address) continue;
        const std::uint32_t offset = address - section.virtual_address;
        if (offset >= section.loaded_size) continue;
        // Subtracting keeps the test from wrapping, as address plus size could in 32 bits; the
        // offset is already known to be below the loaded size. At offset 0x3F0 of 0x400 loaded
        // bytes, a size of 0x10 fits and 0x20 throws.
        if (size > section.loaded_size - offset) throw MalformedFile(std::string(what) + " runs past its section");
        return in.Slice(std::size_t{section.raw_offset} + offset, size, what);
    }
    throw MalformedFile(std::string(what) + " lies in no section");
}

// Walks the three levels of a resource directory (type, identifier,
// language) from the table at `offset` in the directory's bytes.
class DirectoryWalker {
public:
    // Keeps two readers because the directory uses two kinds of position: tables and data entries
    // are found by offsets from the directory's start, resource data by an address in the loaded
    // image. The file reader, the sections and the image are held by reference and must outlive
    // the walker.
    DirectoryWalker(const ByteReader& file, const std::vector<Section>& sections, Bytes directory,
                    std::size_t file_offset, PeImage& image)
        : file_(file), sections_(sections), directory_(directory), file_offset_(file_offset), image_(image) {}

    // Calls itself once for each subdirectory entry. The type and identifier met on the way down
    // are passed along, so that the data entry at the bottom can record all three names that lead
    // to it.
    void Table(std::size_t offset, int level, std::uint32_t type = 0, std::uint32_t id = 0) {
        // The level check already ends the descent at the third table. This one keeps tables from
        // being shared: a table reached by many entries would otherwise be walked and listed once
        // for each of them.
        if (!visited_.insert(offset).second) throw MalformedFile("a resource table is reached twice");
        directory_.Slice(offset, kTableHeaderSize, "a resource table");
        const ResourceTable table{
            .file_offset = file_offset_ + offset,
            .characteristics = directory_.U32(offset, "a resource table"),
            .time_stamp = directory_.U32(offset + 4, "a resource table"),
            .major_version = directory_.U16(offset + 8, "a resource table"),
            .minor_version = directory_.U16(offset + 10, "a resource table"),
            .named_entries = directory_.U16(offset + 12, "a resource table"),
            .id_entries = directory_.U16(offset + 14, "a resource table"),
        };
        // Recorded before its entries are followed, so a table comes ahead of the tables under it.
        image_.resource_tables.push_back(table);
        // Named and numbered entries form one run of 8-byte entries after the header, so one loop
        // covers both.
        const std::size_t entries = std::size_t{table.named_entries} + table.id_entries;
        for (std::size_t i = 0; i < entries; ++i) {
            const std::size_t entry = offset + kTableHeaderSize + i * kEntrySize;
            const std::uint32_t name = directory_.U32(entry, "a resource table entry");
            const std::uint32_t target = directory_.U32(entry + 4, "a resource table entry");
            const bool subdirectory = (target & kSubdirectoryFlag) != 0;
            // Entries at levels 0 and 1 must lead to a table, and those at level 2 to a data
            // entry.
            if (subdirectory != (level < 2)) throw MalformedFile("a resource entry leads to the wrong level");
            // The high bit only marks a table and is no part of the offset: 0x80000018 leads to
            // the table at 0x18.
            if (level == 0) Table(target & ~kSubdirectoryFlag, 1, name);
            if (level == 1) Table(target & ~kSubdirectoryFlag, 2, type, name);
            if (level == 2) DataEntry(target, type, id, name);
        }
    }

private:
    // The entry itself lies in the directory, but its data is looked up through the sections and
    // may lie outside the directory's bytes.
    void DataEntry(std::size_t offset, std::uint32_t type, std::uint32_t id, std::uint32_t language) {
        directory_.Slice(offset, kDataEntrySize, "a resource data entry");
        const std::uint32_t address = directory_.U32(offset, "a resource data entry");
        const std::uint32_t size = directory_.U32(offset + 4, "a resource data entry");
        image_.resources.push_back(Resource{
            .type = type,
            .id = id,
            .language = language,
            .data_entry_offset = file_offset_ + offset,
            .code_page = directory_.U32(offset + 8, "a resource data entry"),
            .reserved = directory_.U32(offset + 12, "a resource data entry"),
            .data = AtAddress(file_, sections_, address, size, "resource data"),
        });
    }

    const ByteReader& file_;
    const std::vector<Section>& sections_;
    ByteReader directory_;
    std::size_t file_offset_;
    PeImage& image_;
    std::set<std::size_t> visited_;
};

}  // namespace

PeImage ReadPeImage(Bytes file) {
    const ByteReader in(file);
    if (in.U16(0, "the DOS header") != 0x5A4D) throw MalformedFile("not an executable: no MZ signature");
    const std::size_t pe = in.U32(kNewHeaderPointer, "the DOS header");
    if (in.U32(pe, "the PE signature") != 0x00004550) throw MalformedFile("not a PE image: no PE signature");

    const std::size_t file_header = pe + 4;
    in.Slice(file_header, kFileHeaderSize, "the file header");
    const std::uint16_t section_count = in.U16(file_header + 2, "the file header");
    const std::uint16_t optional_size = in.U16(file_header + 16, "the file header");

    const std::size_t optional = file_header + kFileHeaderSize;
    // The optional header gets a reader of its own, so a field beyond its stated size throws
    // instead of being taken from the section table behind it.
    const Bytes optional_header = in.Slice(optional, optional_size, "the optional header");
    const ByteReader opt(optional_header);
    if (opt.U16(0, "the optional header") != kPe32Magic) throw MalformedFile("not a 32-bit PE image");
    PeImage image{
        .time_stamp = in.U32(file_header + 4, "the file header"),
        .major_image_version = opt.U16(44, "the optional header"),
        .minor_image_version = opt.U16(46, "the optional header"),
        .checksum_offset = optional + 64,
        .checksum = opt.U32(64, "the optional header"),
        .resource_tables = {},
        .resources = {},
    };

    const std::uint32_t directory_count = opt.U32(92, "the optional header");
    // The section table starts where the optional header's stated size ends. It is read even for
    // an image without resources, so a broken table throws there too.
    const std::vector<Section> sections = ReadSections(in, optional + optional_size, section_count);
    // The resource directory is the third, at index 2, and exists only when the count is at least
    // 3. Its address and size then stand at 96 + 2 * 8 = 112.
    if (directory_count <= kResourceDirectoryIndex) return image;
    const std::size_t resource_entry = 96 + kResourceDirectoryIndex * 8;
    const std::uint32_t address = opt.U32(resource_entry, "the resource data directory");
    const std::uint32_t size = opt.U32(resource_entry + 4, "the resource data directory");
    if (address == 0 && size == 0) return image;

    const Bytes directory = AtAddress(in, sections, address, size, "the resource directory");
    // The directory is a view into the file, so the distance between the two pointers is its file
    // offset. With the directory at 0x2200, its table at 0x18 is recorded at 0x2218.
    const auto file_offset = static_cast<std::size_t>(directory.data() - file.data());
    DirectoryWalker(in, sections, directory, file_offset, image).Table(0, 0);
    return image;
}

}  // namespace korvale::resources
