#!/usr/bin/env python3
"""The page against arcscope-table on the same input, in one run: the
built-in rows and a plain list of 5,000 positions, each without and with
its sun outages for a year. For the page, the module's own call on the
page's main thread, making the outputs the page asks of it at 360 px (CSV
and JSON), and a whole recompute in its workers from the form's button to
the first frame painted after the sheet is whole; for the table, runs
writing CSV. Each the median of 5.

Usage: bench/page_speed.py [build]   (after make and make web)"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
TABLE = os.path.abspath(os.path.join(BUILD, "arcscope-table"))
PAGE = os.path.abspath(os.path.join(BUILD, "web", "arcscope.html"))
SITE = "43.0333N,87.9167W"


def native(args):
    times = []
    for _ in range(5):
        start = time.perf_counter()
        subprocess.run([TABLE] + args + ["--format", "csv"], stdout=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def main():
    scratch = tempfile.mkdtemp(prefix="arcscope-speed-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--user-data-dir=" + scratch):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"), options=options)
    driver.set_window_size(360, 800)
    try:
        listed = os.path.join(scratch, "five-thousand.txt")
        with open(listed, "w") as f:
            for n in range(5000):
                f.write("%.1f%s Sat %d\n" % ((n * 0.072) % 180, "W" if n % 2 else "E", n))
        with open(listed, "rb") as f:
            list_bytes = list(f.read())
        print("| input | arcscope-table | page: module | page: recompute and paint |")
        print("|---|---:|---:|---:|")
        for name, extra, sun in (("built-in rows", [], None), ("built-in rows, sun outages", [], "2027"),
                                 ("5,000 positions", ["--satellites", listed], None),
                                 ("5,000 positions, sun outages", ["--satellites", listed], "2027")):
            args = ["--site", SITE] + (["--sun-outage", sun] if sun else ["--date", "2027-03-01"])
            table = native(args + extra)
            params = {"site": SITE, "date": "2027-03-01", "tz": "UTC"}
            if sun:
                params["sun"] = sun
            driver.get("file://" + urllib.parse.quote(PAGE) + "?" + urllib.parse.urlencode(params))
            WebDriverWait(driver, 120).until(
                lambda d: d.execute_script("return document.body.dataset.state") == "shown")
            call = "sunOutageSheet" if sun else "installerSheet"
            module = driver.execute_script(
                "const bytes = arguments[2] ? new Uint8Array(arguments[2]) : undefined, times = [];"
                "for (let i = 0; i < 5; ++i) { const t = performance.now();"
                " window.arcscopePage[arguments[0]](arguments[1], arguments[2] ? 'list.txt' : '', bytes,"
                " arguments[3]);"
                " times.push(performance.now() - t); }"
                "times.sort((a, b) => a - b); return times[2] / 1000;",
                call, args, list_bytes if extra else None, "csv,json" if sun else "csv,head")
            if extra:
                driver.find_element("id", "satellites").send_keys(listed)
                WebDriverWait(driver, 300).until(
                    lambda d: d.execute_script("return document.body.dataset.sheets") == "2")
            # The module works in a worker: the recompute ends when the page
            # counts one more sheet, and is painted at the frame after it.
            painted = statistics.median(driver.execute_async_script(
                "const done = arguments[arguments.length - 1], t = performance.now();"
                "const before = document.body.dataset.sheets;"
                "new MutationObserver((changes, observer) => {"
                " if (document.body.dataset.sheets === before) return; observer.disconnect();"
                " requestAnimationFrame(() => requestAnimationFrame(() => done((performance.now() - t) / 1000)));"
                "}).observe(document.body, {attributes: true});"
                "document.getElementById('compute').click();") for _ in range(5))
            print("| %s | %.3f s | %.3f s (%.1f×) | %.3f s (%.1f×) |" % (
                name, table, module, module / table, painted, painted / table))
    finally:
        driver.quit()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
