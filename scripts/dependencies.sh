#!/bin/sh
# Checks that the Debian packages the build and the tests use are installed,
# and installs the missing ones with apt-get when it can (as root, or through
# sudo without a password). When it cannot, it names the one command to run
# as root (through sudo where sudo is installed, else su -c) and exits with
# status 2 before anything is built. Prints nothing when
# everything is there. With `build`, only the packages that building the
# programs needs (`make run`, `make install`).
# Usage: scripts/dependencies.sh [build]
set -eu

# One list for `make run`, `make test` and .ci/run. The build: the compiler,
# CMake and make, libexpat and ERFA, linked into the programs, and dpkg-dev
# for `apt-get source sgp4`, the orbit model's source (scripts/sgp4_source.sh).
build_packages="cmake make g++ libexpat1-dev liberfa-dev dpkg-dev"
# The tests: util-linux (setpriv) and mount (losetup) serve the whole runs
# against hostile files; groff-base and man-db the manual page checks; cups
# and cups-client the spooler runs; lintian the package check; valgrind and
# strace the start-up benchmark; tmux the runs at a real terminal; tzdata the
# zones of the sun outages' local times; emscripten, chromium, chromium-driver
# and python3-selenium the page, which `make test` builds, and its runs in a
# browser; python3-astropy the Sun's independent reference for the Sun's
# bearings; python3-sgp4 the orbit model's verification set and the
# independent check of its positions.
test_packages="clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
python3 python3-pyte valgrind strace librsvg2-bin util-linux mount binutils
groff-base man-db cups cups-client lintian tmux tzdata emscripten chromium
chromium-driver python3-selenium python3-astropy python3-sgp4"

case "${1:-}" in
  build) packages=$build_packages; purpose="the build"; sources=yes ;;
  "") packages="$build_packages $test_packages"; purpose="the build and the tests"; sources=yes ;;
  *) echo "usage: scripts/dependencies.sh [build]" >&2; exit 2 ;;
esac

# The orbit model, and the page's libexpat and ERFA, are built from Debian's
# source packages (apt-get source), which needs deb-src lines beside the deb
# ones: added once, for Debian's own archive as the machine's sources name
# it. (ARCSCOPE_APT_SOURCES stands for /etc/apt in the script's tests.)
apt_sources=${ARCSCOPE_APT_SOURCES:-/etc/apt}
source_lines=$apt_sources/sources.list.d/arcscope-deb-src
has_deb_src() {
  grep -qs -e '^Types:.*deb-src' -e '^deb-src ' "$apt_sources/sources.list" \
    "$apt_sources"/sources.list.d/*.sources "$apt_sources"/sources.list.d/*.list
}
# The deb-src lines, for the deb822 file (debian.sources, a fresh
# installation's) and for the one-line sources.list alike.
deb_src_sources() { sed 's/^Types: deb$/Types: deb-src/' "$apt_sources/sources.list.d/debian.sources"; }
deb_src_list() { sed -n 's/^deb /deb-src /p' "$apt_sources/sources.list"; }

missing=""
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' $packages 2>/dev/null || true)
for package in $packages; do
  # dpkg-query names an architecture-qualified package without its suffix.
  printf '%s\n' "$installed" | grep -q "^ii  *$package\$" || missing="$missing $package"
done
add_deb_src=""
[ -n "$sources" ] && ! has_deb_src && add_deb_src=yes
[ -z "$missing" ] && [ -z "$add_deb_src" ] && exit 0
missing=${missing# }

if [ "$(id -u)" -eq 0 ]; then
  run_as_root=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run_as_root="sudo -n"
else
  # The one line to run: through sudo where it is installed (it asks for a
  # password), else as root through su.
  as_root() {
    if command -v sudo >/dev/null 2>&1; then echo "  sudo $1"; else echo "  su -c '$1'"; fi
  }
  if [ -n "$add_deb_src" ]; then
    # This script, run as root, writes the lines and installs the packages.
    script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
    [ -z "$missing" ] || echo "arcscope needs Debian packages that are not installed: $missing" >&2
    echo "arcscope needs deb-src lines beside the deb ones, for apt-get source (the page's" >&2
    echo "libexpat and ERFA are built from Debian's source packages); run as root:" >&2
    as_root "sh $script" >&2
    if [ -f "$apt_sources/sources.list.d/debian.sources" ]; then
      echo "which writes these lines to $source_lines.sources" >&2
      deb_src_sources | sed '/./s/^/    /' >&2
    fi
    if [ -f "$apt_sources/sources.list" ] && [ -n "$(deb_src_list)" ]; then
      echo "which writes these lines to $source_lines.list" >&2
      deb_src_list | sed '/./s/^/    /' >&2
    fi
    echo "and runs apt-get update${missing:+ and apt-get install}." >&2
  else
    echo "arcscope needs Debian packages that are not installed; run as root:" >&2
    as_root "apt-get install -y $missing" >&2
  fi
  exit 2
fi

if [ -n "$add_deb_src" ]; then
  echo "adding deb-src lines for Debian's source packages: $source_lines.*"
  if [ -f "$apt_sources/sources.list.d/debian.sources" ]; then
    deb_src_sources | $run_as_root tee "$source_lines.sources" >/dev/null
  fi
  if [ -f "$apt_sources/sources.list" ]; then
    deb_src_list | $run_as_root tee "$source_lines.list" >/dev/null
  fi
  $run_as_root apt-get update -q >/dev/null
  [ -z "$missing" ] && exit 0
fi

echo "installing Debian packages for $purpose: $missing"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
export DEBIAN_FRONTEND=noninteractive
# $run_as_root and $missing are word lists on purpose.
# shellcheck disable=SC2086
if ! { $run_as_root apt-get update -q && $run_as_root apt-get install -y -q $missing; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "apt-get could not install: $missing" >&2
  exit 1
fi
