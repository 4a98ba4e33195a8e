#!/bin/sh
# Builds libexpat for WebAssembly from Debian's own source package, for the
# page: Debian ships no WebAssembly build of it. The source is fetched with
# `apt-get source` (scripts/dependencies.sh adds the deb-src lines) into DIR,
# never into the repository, and built with emcc through expat's CMake
# build, as Debian builds it (XML_GE on). Installs into DIR/prefix; prints
# nothing when that is already there.
# Usage: scripts/web_expat.sh DIR
set -eu
dir=$1
prefix=$dir/prefix
[ -f "$prefix/lib/libexpat.a" ] && exit 0
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
rm -rf "$dir/source" "$dir/build"
mkdir -p "$dir/source"
log=$dir/build.log
if ! (cd "$dir/source" && apt-get source -q expat) >"$log" 2>&1; then
  cat "$log" >&2
  echo "web_expat.sh: apt-get source expat failed: run scripts/dependencies.sh (it adds deb-src)" >&2
  exit 1
fi
source_dir=$(find "$dir/source" -mindepth 3 -maxdepth 3 -name CMakeLists.txt -path '*/expat/*' | head -n 1)
source_dir=${source_dir%/CMakeLists.txt}
{
  emcmake cmake -S "$source_dir" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS=-DXML_GE=1 -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF
  # The CMake build defines XML_DTD and XML_NS empty, and the Debian patches
  # test `#if XML_DTD == 1`, as their autotools build defines them.
  sed -i 's/^#define XML_DTD$/#define XML_DTD 1/; s/^#define XML_NS$/#define XML_NS 1/' \
    "$dir/build/expat_config.h"
  cmake --build "$dir/build" -j 4
  cmake --install "$dir/build"
} >"$log" 2>&1 || { cat "$log" >&2; echo "web_expat.sh: building expat with emcc failed" >&2; exit 1; }
