# Two commands matter: `make run` and `make test`. Both install what is
# missing on a Debian machine first (as root), then build. The builds are
# the presets of CMakePresets.json, each in its own folder.

JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-sanitize package bench fuzz clean windows windows-installer test-windows

all: build

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	@scripts/run-program build/tessavel

test: build
	ctest --preset default -j $(JOBS)

test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

package: build
	cd build && cpack -G DEB

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	bench/run-all build-bench

# A fuzz run over the generators and the text "复制" hands out; not part of
# make test. New corpus entries stay in the build folder, findings land
# there as crash-* files.
FUZZ_SECONDS ?= 600
fuzz:
	@scripts/install-deps fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build-fuzz/corpus
	build-fuzz/fuzz/tessavel_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		-artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus

# The Windows build: cross-built with MinGW-w64 against a Qt that
# scripts/build-windows-qt builds once from Debian's source package (into
# ~/.cache/tessavel, reused afterwards), tested under Wine. test-windows
# runs the tests without X server under Wine, then the program as built and
# as the installer puts it in place, each on a private Xvfb.
windows:
	@scripts/install-deps windows
	JOBS=$(JOBS) scripts/build-windows

windows-installer: windows
	cmake --build build-windows --target windows-installer

test-windows: windows-installer
	ctest --test-dir build-windows --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-sanitize build-bench build-fuzz build-windows
