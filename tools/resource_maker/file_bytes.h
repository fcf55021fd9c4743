#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace korvale::resources {

// Whole files in and out; both throw std::runtime_error naming the file.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace korvale::resources
