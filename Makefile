# make run       builds the program alone, quietly, and starts it here
# make test      builds everything and runs every test
# (Each first installs the Debian packages it needs when they are missing:
# make run, make install and make package those of the build, make test
# those of the tests too. See scripts/dependencies.sh.)
# make           builds what the build directory is configured for
# make install   installs the programs, their manual pages and bash completions, and the page
#                (PREFIX, DESTDIR)
# make package   builds a Debian package in $(BUILD)-package
# make web       builds the page, $(BUILD)/web/arcscope.html (Debian's emscripten)
# The source tree: `make -f path/to/Makefile run` starts the program in the
# current directory.
SOURCE := $(patsubst %/,%,$(dir $(abspath $(lastword $(MAKEFILE_LIST)))))
BUILD ?= build
PACKAGE_BUILD ?= $(BUILD)-package
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
# Under `make -j` the build shares make's job slots instead of its own -j.
PARALLEL = $(if $(findstring jobserver,$(MAKEFLAGS)),,-j $(JOBS))

# WERROR=ON makes every warning an error (make test sets it, for its build
# and the page's; .ci/run for the package); unset, a build directory keeps
# what it was configured with, OFF for a new one.
WERROR ?=
WERROR_OPTION = -DARCSCOPE_WERROR=$(if $(WERROR),$(WERROR),OFF)
# Whether build directory $(1) was configured with the WERROR asked for.
WERROR_KEPT = { test -z "$(WERROR)" || grep -qs '^ARCSCOPE_WERROR:BOOL=$(WERROR)$$' $(1)/CMakeCache.txt; }

WEB_BUILD = $(BUILD)/web
WEB_LIBRARIES = $(abspath $(WEB_BUILD))-libraries

.PHONY: all run test program programs install package clean web

all:
	@test -f $(BUILD)/Makefile || cmake -S . -B $(BUILD)
	+cmake --build $(BUILD) $(PARALLEL)

# The program alone needs no GoogleTest: a build directory made here has
# the tests off until `make test` turns them on. First the Debian packages
# of the build alone, installed when missing, or the apt-get line to run and
# status 2 before anything is built. At a terminal one line shows how far
# the build is; a build with nothing to do prints nothing.
program:
	@sh $(SOURCE)/scripts/dependencies.sh build
	+@sh $(SOURCE)/scripts/quiet_build.sh $(BUILD) arcscope -DARCSCOPE_TESTS=OFF -- $(PARALLEL)

# At a terminal the program runs as a job of its own (scripts/foreground_job.py),
# so that Ctrl+C reaches the program alone, make reports no interrupt, and
# `kill -TSTP` then `fg` stop and continue it as when it is started
# directly. Its exit status is left out on purpose, so that make adds no
# error line after a fault report or *Break*: start build/arcscope directly
# to read it.
run: program
	@if { true </dev/tty; } 2>/dev/null && command -v python3 >/dev/null; then \
	  exec python3 $(SOURCE)/scripts/foreground_job.py $(abspath $(BUILD))/arcscope; fi; \
	  $(abspath $(BUILD))/arcscope; exit 0

# First the Debian packages the build and the tests use: installed when
# missing (as root or through sudo), or the apt-get line to run and status 2.
test:
	@sh $(SOURCE)/scripts/dependencies.sh
	@grep -qs '^ARCSCOPE_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt \
	  && grep -qs '^ARCSCOPE_WERROR:BOOL=ON' $(BUILD)/CMakeCache.txt && test -f $(BUILD)/Makefile \
	  || cmake -S . -B $(BUILD) -DARCSCOPE_TESTS=ON -DARCSCOPE_WERROR=ON
	+cmake --build $(BUILD) $(PARALLEL)
	+@$(MAKE) --no-print-directory web WERROR=ON >/dev/null
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The page: one self-contained HTML file, built with Debian's emscripten
# from the same rooms as the companion tools, in a build directory of its
# own (configured with emcmake), with libexpat and ERFA built for
# WebAssembly from Debian's source packages beside it. Built for speed
# (Release, -O3: a large list's call takes about half the time it does
# built for size, for a page a seventh larger). Configured once, as
# the build directory above; the build configures itself again when the
# CMake files change.
web:
	@sh $(SOURCE)/scripts/web_libraries.sh $(WEB_LIBRARIES)
	@test -f $(WEB_BUILD)/Makefile && $(call WERROR_KEPT,$(WEB_BUILD)) \
	  && grep -qs '^CMAKE_BUILD_TYPE:STRING=Release$$' $(WEB_BUILD)/CMakeCache.txt \
	  || NODE_PATH=/usr/share/nodejs emcmake cmake -S $(SOURCE) -B $(WEB_BUILD) \
	  -DCMAKE_BUILD_TYPE=Release -DARCSCOPE_TESTS=OFF $(WERROR_OPTION) \
	  -DARCSCOPE_EXPAT=$(WEB_LIBRARIES)/prefix/lib/libexpat.a \
	  -DARCSCOPE_ERFA=$(WEB_LIBRARIES)/prefix/lib/liberfa.a >/dev/null
	+NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) --target arcscope-page $(PARALLEL)

# Everything that is installed: the program and its companion tools.
programs:
	@sh $(SOURCE)/scripts/dependencies.sh build
	@test -f $(BUILD)/Makefile || cmake -S . -B $(BUILD) -DARCSCOPE_TESTS=OFF >/dev/null
	+@cmake --build $(BUILD) --target arcscope arcscope-chart arcscope-table arcscope-completions \
	  $(PARALLEL) >/dev/null

# The page goes with them where Debian's emscripten is there to build it.
WEB_IF_POSSIBLE = if command -v emcc >/dev/null 2>&1; then $(MAKE) --no-print-directory web >/dev/null; fi

install: programs
	+@$(WEB_IF_POSSIBLE)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

package:
	@sh $(SOURCE)/scripts/dependencies.sh build
	+@$(WEB_IF_POSSIBLE)
	@test -f $(PACKAGE_BUILD)/Makefile && $(call WERROR_KEPT,$(PACKAGE_BUILD)) \
	  || cmake -S . -B $(PACKAGE_BUILD) -DARCSCOPE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_OPTION) \
	     -DARCSCOPE_PAGE=$(abspath $(WEB_BUILD))/arcscope.html >/dev/null
	+cmake --build $(PACKAGE_BUILD) --target package $(PARALLEL)

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD)
