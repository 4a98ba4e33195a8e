#!/bin/sh
# Builds one target of a CMake build directory (configured first when it is
# not) and shows how far it is on one line of the terminal, the percent
# updated in place, instead of the build's own lines: "building arcscope:
# 42%". A terminal that takes no control string (TERM dumb or unset) gets
# one plain line, "building arcscope", and no percent. A build with nothing
# to do prints nothing. When the build fails, its messages follow the line.
# Usage: scripts/quiet_build.sh BUILD-DIRECTORY TARGET [CMAKE-OPTION...] [-- BUILD-OPTION...]
set -u
build=$1
target=$2
shift 2
configure=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  configure="$configure $1"
  shift
done
[ $# -gt 0 ] && shift

# The progress line only where standard output is a terminal, updated in
# place only where the terminal takes control strings.
show=no
if [ -t 1 ]; then
  case ${TERM:-dumb} in dumb) show=plain ;; *) show=yes ;; esac
fi
shown=no
progress() {
  case $show in
    yes) printf '\rbuilding %s: %s\033[K' "$target" "$1" ;;
    plain) [ "$shown" = yes ] || printf 'building %s' "$target" ;;
    *) return 0 ;;
  esac
  shown=yes
}
finish() {
  if [ "$shown" = yes ]; then printf '\n'; fi
}

log=$(mktemp)
trap 'rm -f "$log" "$log.status"' EXIT
if [ ! -f "$build/Makefile" ]; then
  progress "configuring"
  # $configure is a word list on purpose.
  # shellcheck disable=SC2086
  if ! cmake -S "$(dirname "$0")/.." -B "$build" $configure >"$log" 2>&1; then
    finish
    cat "$log" >&2
    exit 1
  fi
fi
{
  cmake --build "$build" --target "$target" "$@" 2>"$log"
  echo $? >"$log.status"
} | {
  while IFS= read -r line; do
    case $line in
      # Under make the lines may come coloured: the percent is what stands
      # between "[" and "%]".
      *"["*"%] "*Building" "* | *"["*"%] "*Linking" "*)
        percent=${line%%"%]"*}
        percent=${percent##*"["}
        progress "${percent##* }%"
        ;;
    esac
  done
  # Here, in the pipe's own shell, which knows whether a line was shown.
  finish
}
status=$(cat "$log.status")
if [ "$status" -ne 0 ]; then
  cat "$log" >&2
  exit "$status"
fi
