#!/usr/bin/env bash
# Installs the Debian package with dpkg -i (root only), runs the installed
# program once with answers piped in and its printer bytes sent to a file,
# and compares the screen, the printer and SAT.DAT with the golden files of
# the same run. The package is removed again whatever happens.
# Usage: tests/runs/package_check.sh build-package/arcscope_*.deb
set -euo pipefail
deb=$(realpath "$1")
golden=$(realpath "$(dirname "$0")/golden")
program=/usr/bin/arcscope
work=$(mktemp -d)
cleanup() {
  dpkg -r arcscope >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

dpkg -i "$deb" >/dev/null || fail "dpkg -i $deb"
dpkg -L arcscope | grep -qx /usr/share/man/man1/arcscope.1.gz || fail "no manual page in the package"
dpkg -L arcscope | grep -qx /usr/share/lintian/overrides/arcscope || fail "no lintian overrides in the package"
dpkg -L arcscope | grep -qx /usr/share/bash-completion/completions/arcscope-table ||
  fail "no bash completion in the package"
[ -x "$program" ] || fail "no $program after dpkg -i"
dpkg -L arcscope | grep -qx /usr/share/arcscope/arcscope.html || fail "no page in the package"

cd "$work"
status=0
printf 'Y\r\nSITE 1\r\n0\r\n0\r\n' |
  ARCSCOPE_PRINTER="|cat > '$work/printer.out'" "$program" >screen.out 2>errors.out || status=$?
[ "$status" -eq 0 ] || fail "installed program exited with $status: $(tail -c 300 screen.out)"
[ ! -s errors.out ] || fail "installed program wrote to standard error: $(cat errors.out)"
cmp SAT.DAT "$golden/default_site.satdat" || fail "SAT.DAT differs from the golden file"
cmp screen.out "$golden/default_site.screen" || fail "screen differs from the golden file"
cmp printer.out "$golden/default_site.printer" || fail "printer differs from the golden file"
echo "installed package: $program ran piped, exit 0, SAT.DAT, screen and printer as golden"
