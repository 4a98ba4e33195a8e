#!/usr/bin/env python3
"""Takes a picture of the page as a phone shows it: build/web/arcscope.html
opened from the file system in Debian's headless chromium at WIDTHxHEIGHT
CSS pixels, the default site's sheet asked for by its address: the first
screen, the site and the positions in view; with ROW, that row of the
table tapped for its "point here" card.

docs/page-360.png was made with:

    docs/page_picture.py build/web/arcscope.html docs/page-360.png 360 800

Usage: docs/page_picture.py PAGE.html OUT.png WIDTH HEIGHT [ROW]"""

import os
import shutil
import sys
import tempfile
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait


def main(page, out, width, height, row=None):
    profile = tempfile.mkdtemp(prefix="arcscope-picture-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--hide-scrollbars",
                 "--user-data-dir=" + profile):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"),
                              options=options)
    try:
        driver.set_window_size(int(width), int(height))
        query = urllib.parse.urlencode({"site": "43.0333N,87.9167W", "date": "2027-03-01",
                                        "sun": "2027"})
        driver.get("file://" + urllib.parse.quote(os.path.abspath(page)) + "?" + query)
        WebDriverWait(driver, 60).until(
            lambda d: d.execute_script("return document.body.dataset.state") == "shown")
        if row:
            driver.find_element(By.CSS_SELECTOR,
                                "#installer-table tbody tr:nth-child(%s)" % row).click()
        driver.execute_script("window.scrollTo(0, 0)")
        # The pointer off the table, so that only the tapped row is marked.
        ActionChains(driver).move_to_element(driver.find_element(By.TAG_NAME, "h1")).perform()
        driver.save_screenshot(out)
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    main(*sys.argv[1:])
