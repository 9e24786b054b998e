# Two commands matter: `make run` and `make test`. Both install what is
# missing on a Debian machine first (as root), then build. `make package`
# builds the Debian package into $(BUILD_DIR).

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps build run test test-sanitize package bench clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/Makefile: CMakeLists.txt
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/Makefile
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-program $(BUILD_DIR)/tessavel

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DTESSAVEL_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

bench: build
	cmake -S . -B $(BUILD_DIR) -DTESSAVEL_BENCH=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)
	bench/run-all $(BUILD_DIR)

# A fuzz run over the generators and the text "复制" hands out. Its own
# clang build dir; not part of make test. New corpus entries stay in the
# build dir, findings land there as crash-* files.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600
.PHONY: fuzz
fuzz:
	@scripts/install-deps fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAVEL_FUZZ=ON
	cmake --build $(FUZZ_DIR) --target tessavel_fuzz -j $(JOBS)
	mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/tessavel_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		-artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus fuzz/corpus

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
