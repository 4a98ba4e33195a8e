#!/usr/bin/env python3
"""The page's numeric model against x87's. The same C++ formula lines,
built natively (long double is x87's) and for the page (WebAssembly, where
Extended is computed otherwise), must store the same Singles to the bit:
4,000 random sites, each with its mount angles and the azimuth and
elevation of the 32 built-in rows and a random position (132,000 rows).
Then the page's own module under node gives arcscope-table's JSON to the
byte, every field of every row, at 400 random sites of them."""

import json
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "runs"))
from harness import check, run_tests  # noqa: E402

TABLE = os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table")
NATIVE = os.environ.get("ARCSCOPE_FORMULA_BITS", "build/formula_bits")
PAGE_BITS = os.path.abspath(os.environ.get("ARCSCOPE_PAGE_FORMULA_BITS", "build/web/formula_bits.js"))
MODULE = os.path.join(os.path.dirname(PAGE_BITS), "arcscope-page.js")
SITES = int(os.environ.get("ARCSCOPE_SITES", "4000"))
SEED = int(os.environ.get("ARCSCOPE_SEED", "20270104"))
NODE_ENV = dict(os.environ, NODE_PATH="/usr/share/nodejs")

# The module's installerSheet for each site of standard input (one a line),
# its JSON each followed by a line of its own holding a form feed.
SHEETS = r"""
const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter((l) => l);
require(process.argv[1])().then((m) => {
  const out = [];
  for (const line of lines) {
    const [option, site] = line.split(' ');
    const sheet = m.installerSheet([option, site, '--date', '2027-03-01'].join('\n'), '',
                                   new Uint8Array(0));
    out.push(sheet.error || sheet.json, '\f\n');
  }
  process.stdout.write(out.join(''));
});
"""


def test_formula_bits():
    args = [str(SITES), str(SEED)]
    native = subprocess.run([NATIVE] + args, capture_output=True, check=True).stdout.splitlines()
    page = subprocess.run(["node", PAGE_BITS] + args, capture_output=True, check=True,
                          env=NODE_ENV).stdout.splitlines()
    check("one line a site on both", len(native) == len(page) == SITES, (len(native), len(page)))
    differing = [(n, p) for n, p in zip(native, page) if n != p]
    check("every Single of every site to the bit", not differing, differing[:3])
    faults = sum(line.count(b"fault") + line.count(b"refused") for line in native)
    check("the sites are computed, not refused", faults == 0, faults)


def test_module_sheet_as_table():
    rng = random.Random(SEED)
    sites = []
    for i in range(SITES // 10):
        if i % 2:
            option = "--site-dm"
            lat, lon = rng.randint(-8959, 8959), rng.randint(-17959, 17959)
            text = "%s%d.%02d,%s%d.%02d" % ("-" if lat < 0 else "", abs(lat) // 100,
                                            abs(lat) % 100 * 60 // 100, "-" if lon < 0 else "",
                                            abs(lon) // 100, abs(lon) % 100 * 60 // 100)
        else:
            option = "--site"
            text = "%.4f,%.4f" % (rng.uniform(-89.9999, 89.9999), rng.uniform(-180, 180))
        sites.append((option, text))
    page = subprocess.run(["node", "-e", SHEETS, MODULE], capture_output=True, check=True,
                          env=NODE_ENV, input="".join("%s %s\n" % s for s in sites).encode())
    sheets = page.stdout.decode().split("\f\n")[:-1]
    check("a sheet a site", len(sheets) == len(sites), len(sheets))
    differing = []
    rows = 0
    for (option, text), sheet in zip(sites, sheets):
        table = subprocess.run([TABLE, option, text, "--date", "2027-03-01", "--format", "json"],
                               capture_output=True).stdout.decode()
        rows += len(json.loads(table)["rows"]) if table else 0
        if sheet != table:
            differing.append((option, text))
    check("the module's JSON is the table's", not differing, differing[:3])
    check("every built-in row at every site", rows == 32 * len(sites), rows)


def main():
    for path in (NATIVE, PAGE_BITS, MODULE):
        if not os.path.exists(path):
            print("no", path, "(make web builds the page's)")
            return 1
    return run_tests(globals())


if __name__ == "__main__":
    sys.exit(main())
