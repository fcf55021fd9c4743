# Two commands do everything on a fresh Debian machine:
#   make run    install what is missing, build KORVALE.exe and start it
#   make test   install what is missing, build both ways and run every test

BUILD   := build
NATIVE  := $(BUILD)/native
WIN32   := $(BUILD)/win32
PREFIX  := $(BUILD)/wineprefix
JOBS    := $(shell nproc)

.PHONY: run test deps native win32 clean

run: win32
	@if [ -z "$$DISPLAY" ]; then \
	    echo "make run: no display (DISPLAY is not set); KORVALE.exe is built at $(WIN32)/KORVALE.exe"; \
	    exit 1; \
	fi
	mkdir -p $(PREFIX)
	WINEPREFIX=$(abspath $(PREFIX)) WINEDEBUG=-all wine $(WIN32)/KORVALE.exe

test: win32
	ctest --test-dir $(NATIVE) --output-on-failure -j $(JOBS)
	scripts/with-display $(PREFIX) ctest --test-dir $(WIN32) --output-on-failure -j 4

deps:
	scripts/install-deps

native: deps
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=Debug -DKORVALE_SANITIZE=ON
	cmake --build $(NATIVE) -j $(JOBS)

win32: native
	cmake -S . -B $(WIN32) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake \
	    -DKORVALE_NATIVE_BUILD=$(abspath $(NATIVE))
	cmake --build $(WIN32) -j $(JOBS)

clean:
	rm -rf $(BUILD)
