# make run   installs what is missing, builds the game alone and starts it
# make test  installs what is missing, builds everything and runs every test
# make fuzz  builds the fuzz targets with clang and libFuzzer (in FUZZ_BUILD) and runs each for
#            FUZZ_SECONDS
#
# BUILD=dir picks the build folder; SANITIZE=1 builds with AddressSanitizer and UBSan.

BUILD ?= build
SANITIZE ?= 0
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	-DVELBO_FUZZ=ON -DVELBO_TESTS=OFF -DVELBO_BENCH=OFF
ifeq ($(SANITIZE),1)
CMAKE_FLAGS += -DVELBO_SANITIZE=ON -DVELBO_BENCH=OFF
endif

.PHONY: all deps configure game build run test bench fuzz clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) > /dev/null

# The game and what it needs (its libraries, the built-in pictures, the character data file).
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target velbo

# Everything: the game, the tests, the benchmarks and the asset drawing program.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: game
	@./scripts/run-game.sh $(BUILD)/velbo

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja $(FUZZ_FLAGS) > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target velbo_fuzzers
	@./fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	@rm -rf $(BUILD)
