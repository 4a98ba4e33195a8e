#!/bin/sh
# Fetches the SGP4 orbit model's reference implementation, the C++ of
# Debian's source package `sgp4` (the source of python3-sgp4, MIT licensed:
# extension/SGP4.cpp and SGP4.h), into DIR with `apt-get source`, never into
# the repository. The build compiles the two files into a library of their
# own, natively and with emcc for the page. Prints nothing when DIR already
# holds them. (scripts/dependencies.sh adds the deb-src lines it needs.)
# Usage: scripts/sgp4_source.sh DIR
set -eu
dir=$1
[ -f "$dir/extension/SGP4.cpp" ] && [ -f "$dir/extension/SGP4.h" ] && exit 0
fetched=$dir.fetch
log=$fetched.log
rm -rf "$fetched"
mkdir -p "$fetched"
if ! (cd "$fetched" && apt-get source -q sgp4) >"$log" 2>&1; then
  cat "$log" >&2
  echo "sgp4_source.sh: apt-get source sgp4 failed: run scripts/dependencies.sh (it adds deb-src)" >&2
  exit 1
fi
source=$(find "$fetched" -mindepth 1 -maxdepth 1 -type d | head -n 1)
if [ ! -f "$source/extension/SGP4.cpp" ] || [ ! -f "$source/extension/SGP4.h" ]; then
  echo "sgp4_source.sh: $source has no extension/SGP4.cpp and SGP4.h" >&2
  exit 1
fi
rm -rf "$dir"
mkdir -p "$dir"
mv "$source/extension" "$dir/extension"
rm -rf "$fetched" "$log"
