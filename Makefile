# Two commands do everything on a fresh Debian machine:
#   make run    install what is missing, build KORVALE.exe and start it
#   make test   install what is missing, build both ways and run every test

BUILD   := build
NATIVE  := $(BUILD)/native
WIN32   := $(BUILD)/win32
PREFIX  := $(BUILD)/wineprefix
FUZZ    := $(BUILD)/fuzz
WRITER  := $(NATIVE)/tools/description_writer/description_writer
JOBS    := $(shell nproc)
TOOLS   := description_writer resource_maker resource_mender

NATIVE_OPTIONS := -DCMAKE_BUILD_TYPE=Debug -DKORVALE_SANITIZE=ON
WIN32_OPTIONS  := -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake \
                  -DKORVALE_NATIVE_BUILD=$(abspath $(NATIVE))

# `make test` fuzzes the window description reader for FUZZ_SECONDS; for a
# longer run on its own:  make fuzz FUZZ_SECONDS=3600
FUZZ_SECONDS := 60

.PHONY: run test deps exe native win32 fuzz bench clean

# `make run` builds only what it runs: the native tools that write the
# description and the resources, then KORVALE.exe.
run: exe
	@if [ -z "$$DISPLAY" ]; then \
	    echo "make run: no display (DISPLAY is not set); KORVALE.exe is built at $(WIN32)/src/KORVALE.exe"; \
	    exit 1; \
	fi
	mkdir -p $(PREFIX)
	WINEPREFIX=$(abspath $(PREFIX)) WINEDEBUG=-all wine $(WIN32)/src/KORVALE.exe

# The fuzz run goes first so that the test runs' summaries close the output.
test: win32
	$(MAKE) --no-print-directory fuzz
	ctest --test-dir $(NATIVE) --output-on-failure -j $(JOBS)
	scripts/with-display $(PREFIX) ctest --test-dir $(WIN32) --output-on-failure -j 4

deps:
	scripts/install-deps

exe: deps
	cmake -S . -B $(NATIVE) $(NATIVE_OPTIONS)
	cmake --build $(NATIVE) -j $(JOBS) --target $(TOOLS)
	cmake -S . -B $(WIN32) $(WIN32_OPTIONS)
	cmake --build $(WIN32) -j $(JOBS) --target KORVALE

native: deps
	cmake -S . -B $(NATIVE) $(NATIVE_OPTIONS)
	cmake --build $(NATIVE) -j $(JOBS)

win32: native
	cmake -S . -B $(WIN32) $(WIN32_OPTIONS)
	cmake --build $(WIN32) -j $(JOBS)

# libFuzzer on the description reader (clang, ASan, UBSan), seeded with Form1's
# block and with the same block without its pictures, whose structure it
# reaches faster. A crash, hang or leak stops make and leaves its input in $(FUZZ).
fuzz: native
	cmake -S . -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALE_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS) --target description_fuzzer
	rm -rf $(FUZZ)/corpus $(FUZZ)/seed && mkdir -p $(FUZZ)/corpus $(FUZZ)/seed
	$(WRITER) resources/star.ico resources/background.bmp $(FUZZ)/seed/form1.description
	$(WRITER) /dev/null /dev/null $(FUZZ)/seed/form1_without_pictures.description
	$(FUZZ)/fuzz/description_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(abspath $(FUZZ))/ $(FUZZ)/corpus $(FUZZ)/seed

# Benchmarks. Reading the window description, from an unsanitized Release
# build of its own; then KORVALE.exe against a bare Win32 window under Wine
# on a screen of its own: BENCH_PRESSES sign-button presses each from release
# to repainted label, and BENCH_STARTS starts each from process to visible
# window. The programs take Windows paths; Wine's drive Z: is the root.
BENCH_PRESSES := 160
BENCH_STARTS  := 64
BENCH_WIN32   := $(WIN32)/bench/win32

bench: exe
	cmake --build $(WIN32) -j $(JOBS) --target bare_window window_bench
	cmake -S . -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)/release -j $(JOBS) --target description_bench
	$(BUILD)/release/bench/description_bench
	scripts/with-display $(PREFIX) scripts/wine-run $(BENCH_WIN32)/window_bench.exe \
	    $(BENCH_PRESSES) $(BENCH_STARTS) Z:$(abspath $(WIN32)/src/KORVALE.exe) Z:$(abspath $(BENCH_WIN32)/bare_window.exe)

clean:
	rm -rf $(BUILD)
