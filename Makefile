# Top-level commands: `make run`, `make test`, `make bench`, `make fuzz`, `make install PREFIX=...`,
# `make package`; plain `make` builds build/trezmo.
SHELL := bash
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX ?= /usr/local

# A new build folder is made for Ninja, which shows one progress line on a terminal and a single line when
# nothing is to be built; a folder made earlier keeps the generator it was made with.
GENERATOR = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-G Ninja)
# Make run inside a build folder made for make would print each directory it enters and leaves.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test bench fuzz install package test-sanitize clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game with a local payment centre on a free loopback port, stopped when the game ends.
run: build
	@scripts/run-with-paycentre $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# Every fuzz target for FUZZ_SECONDS each (default 60), growing its corpus in $(BUILD)/fuzz/corpus; an input
# that breaks a parser is written to $(BUILD)/fuzz/crash-* and stops the run.
FUZZ_SECONDS ?= 60
fuzz: build
	@set -e; for f in $(BUILD)/fuzz/fuzz_*; do \
	  n=$${f##*/fuzz_}; echo "== $$n"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 -detect_leaks=0 -artifact_prefix=$(BUILD)/fuzz/ \
	    $(BUILD)/fuzz/corpus/$$n $$(cat $(BUILD)/fuzz/corpus/$$n.seeds) 2>&1 | grep -E "DONE|ERROR|SUMMARY|written"; \
	  [ $${PIPESTATUS[0]} -eq 0 ]; \
	done

# The game in $(PREFIX)/bin, its data in $(PREFIX)/share/trezmo, a desktop entry and an icon; runs without the build.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A tarball of the same tree (build/trezmo-*.tar.gz) that runs from any folder it is unpacked in.
package: build
	cd $(BUILD) && cpack -G TGZ

# The checked build keeps line tables only (-g1): its reports still name file and line, and it compiles faster.
test-sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DTREZMO_SANITIZE=ON -DTREZMO_BENCHMARKS=OFF"

clean:
	rm -rf build build-sanitize
