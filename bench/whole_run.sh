#!/usr/bin/env bash
# A whole piped run against `cat` of the same answers, repeated, and the
# instruction count of one run under callgrind.
# Usage: bench/whole_run.sh [build/arcscope] [runs]
set -euo pipefail
program=$(realpath "${1:-build/arcscope}")
runs=${2:-500}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'N\r\nSITE 1\r\n43.02\r\n87.55\r\n' > answers

seconds() {
  local start end
  start=$(date +%s.%N)
  for ((i = 0; i < runs; i++)); do "$@" < answers > /dev/null; done
  end=$(date +%s.%N)
  echo "($end - $start) / $runs" | bc -l
}

run=$(seconds "$program")
base=$(seconds cat)
printf 'arcscope %.1f us per run, cat %.1f us per run, ratio %.2f\n' \
  "$(echo "$run * 1000000" | bc -l)" "$(echo "$base * 1000000" | bc -l)" "$(echo "$run / $base" | bc -l)"

if command -v valgrind > /dev/null; then
  valgrind --tool=callgrind --callgrind-out-file=callgrind.out "$program" < answers > /dev/null 2> callgrind.log
  grep -E 'Collected' callgrind.log | sed 's/^==[0-9]*== /instructions of one run: /'
fi
