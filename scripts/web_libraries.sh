#!/bin/sh
# Builds the C libraries the page links, for WebAssembly, from Debian's own
# source packages: Debian ships no WebAssembly build of libexpat or of ERFA.
# Each source is fetched with `apt-get source` (scripts/dependencies.sh adds
# the deb-src lines) into DIR, never into the repository, and built with
# emcc: libexpat through its CMake build, as Debian builds it (XML_GE on),
# ERFA's routines compiled as they are. Installs into DIR/prefix; prints
# nothing when that is already there.
# Usage: scripts/web_libraries.sh DIR
set -eu
dir=$1
prefix=$dir/prefix
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
log=$dir/build.log
mkdir -p "$dir"

# Fetches the source package $1 into $dir/$1 and names its folder.
fetch() {
  rm -rf "$dir/$1"
  mkdir -p "$dir/$1"
  if ! (cd "$dir/$1" && apt-get source -q "$1") >"$log" 2>&1; then
    cat "$log" >&2
    echo "web_libraries.sh: apt-get source $1 failed: run scripts/dependencies.sh (it adds deb-src)" >&2
    exit 1
  fi
  find "$dir/$1" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

failed() {
  cat "$log" >&2
  echo "web_libraries.sh: building $1 with emcc failed" >&2
  exit 1
}

if [ ! -f "$prefix/lib/libexpat.a" ]; then
  source=$(fetch expat)/expat
  {
    emcmake cmake -S "$source" -B "$dir/expat-build" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS=-DXML_GE=1 -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
      -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF
    # The CMake build defines XML_DTD and XML_NS empty, and the Debian patches
    # test `#if XML_DTD == 1`, as their autotools build defines them.
    sed -i 's/^#define XML_DTD$/#define XML_DTD 1/; s/^#define XML_NS$/#define XML_NS 1/' \
      "$dir/expat-build/expat_config.h"
    cmake --build "$dir/expat-build" -j 4
    cmake --install "$dir/expat-build"
  } >"$log" 2>&1 || failed libexpat
fi

if [ ! -f "$prefix/lib/liberfa.a" ]; then
  source=$(fetch erfa)/src
  objects=$dir/erfa-objects
  rm -rf "$objects"
  mkdir -p "$objects" "$prefix/lib" "$prefix/include"
  {
    # Every routine but the tests and the version, which needs the autotools'
    # config.h and which nothing here calls.
    find "$source" -maxdepth 1 -name '*.c' ! -name 't_erfa_c*' ! -name erfaversion.c |
      xargs -P 4 -I '{}' sh -c 'emcc -O2 -c "$1" -I"$2" -o "$3/$(basename "$1" .c).o"' \
        compile '{}' "$source" "$objects"
    emar rcs "$prefix/lib/liberfa.a" "$objects"/*.o
    cp "$source"/erfa.h "$source"/erfam.h "$source"/erfaextra.h "$prefix/include/"
  } >"$log" 2>&1 || failed ERFA
fi
