# Top-level commands: `make run`, `make test`, `make bench`, `make install PREFIX=...`, `make package`;
# plain `make` builds build/trezmo.
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX ?= /usr/local

# A new build folder is made for Ninja, which shows one progress line on a terminal and a single line when
# nothing is to be built; a folder made earlier keeps the generator it was made with.
GENERATOR = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-G Ninja)
# Make run inside a build folder made for make would print each directory it enters and leaves.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test bench install package test-sanitize clean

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

# The game in $(PREFIX)/bin, its data in $(PREFIX)/share/trezmo, a desktop entry and an icon; runs without the build.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A tarball of the same tree (build/trezmo-*.tar.gz) that runs from any folder it is unpacked in.
package: build
	cd $(BUILD) && cpack -G TGZ

test-sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Debug -DTREZMO_SANITIZE=ON"

clean:
	rm -rf build build-sanitize
