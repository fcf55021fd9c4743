// What reading Form1's 543,579-byte description costs, set against a plain
// copy of the same bytes: the reader steps over the pictures in place, so
// it should cost far less than touching every byte.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/description/description_reader.h"
#include "runtime/description/description_writer.h"
#include "src/sign_chooser_window.h"
#include "tools/file_bytes.h"

namespace {

const std::vector<std::uint8_t>& Form1Block() {
    static const std::vector<std::uint8_t> icon = korvale::tools::ReadFileBytes(KORVALE_ICON_FILE);
    static const std::vector<std::uint8_t> tile = korvale::tools::ReadFileBytes(KORVALE_TILE_FILE);
    static const std::vector<std::uint8_t> block =
        korvale::rt::WriteDescription(korvale::Form1Layout({.icon = icon, .tile = tile}));
    return block;
}

void ReadForm1Description(benchmark::State& state) {
    const std::vector<std::uint8_t>& block = Form1Block();
    for (auto _ : state) {
        korvale::rt::ReadResult read = korvale::rt::ReadDescription(block);
        if (!read.form) state.SkipWithError(read.error.Describe().c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(ReadForm1Description);

void CopyForm1Description(benchmark::State& state) {
    const std::vector<std::uint8_t>& block = Form1Block();
    std::vector<std::uint8_t> copy(block.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), block.data(), block.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(CopyForm1Description);

}  // namespace
