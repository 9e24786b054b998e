# Two commands matter: `make run` and `make test`. Both install what is
# missing on a Debian machine first (as root), then build. The builds are
# the presets of CMakePresets.json, each in its own folder.

JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-sanitize package bench fuzz clean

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

clean:
	rm -rf build build-sanitize build-bench build-fuzz
