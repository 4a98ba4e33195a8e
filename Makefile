# make run       builds the program alone, quietly, and starts it here
# make test      builds everything and runs every test
# make           builds what the build directory is configured for
# make install   installs the program and its manual page (PREFIX, DESTDIR)
# make package   builds a Debian package in $(BUILD)-package
BUILD ?= build
PACKAGE_BUILD ?= $(BUILD)-package
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
# Under `make -j` the build shares make's job slots instead of its own -j.
PARALLEL = $(if $(findstring jobserver,$(MAKEFLAGS)),,-j $(JOBS))

.PHONY: all run test program install package clean

all:
	@test -f $(BUILD)/Makefile || cmake -S . -B $(BUILD)
	+cmake --build $(BUILD) $(PARALLEL)

# The program alone needs no GoogleTest: a build directory made here has
# the tests off until `make test` turns them on. Only compiler messages
# reach the screen.
program:
	@test -f $(BUILD)/Makefile || cmake -S . -B $(BUILD) -DARCSCOPE_TESTS=OFF >/dev/null
	+@cmake --build $(BUILD) --target arcscope $(PARALLEL) >/dev/null

# At a terminal the program runs as a job of its own (set -m), so that
# Ctrl+C reaches the program alone and make reports no interrupt. Its exit
# status is left out on purpose, so that make adds no error line after a
# fault report or *Break*: start build/arcscope directly to read it.
run: program
	@if { true </dev/tty; } 2>/dev/null; then set -m; fi; $(abspath $(BUILD))/arcscope; exit 0

test:
	@grep -qs '^ARCSCOPE_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt && test -f $(BUILD)/Makefile \
	  || cmake -S . -B $(BUILD) -DARCSCOPE_TESTS=ON
	+cmake --build $(BUILD) $(PARALLEL)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

install: program
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

package:
	@test -f $(PACKAGE_BUILD)/Makefile \
	  || cmake -S . -B $(PACKAGE_BUILD) -DARCSCOPE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	+cmake --build $(PACKAGE_BUILD) --target package $(PARALLEL)

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD)
