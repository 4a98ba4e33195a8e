#!/usr/bin/env python3
"""The page in a real browser: Debian's chromium, headless, driven through
chromium-driver, with the network shut. The page is opened from file:// with
query parameters, and what it shows is compared with arcscope-table's CSV
field for field: sites north, south, on the equator and on both sides of
180 degrees, a satellites.xml picked through the file input, the sun
outages, a grid of sites through the page's own calls, the refusals, and
the phone width. No request leaves the page and the console stays clean
at every load."""

import base64
import csv
import datetime
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "runs"))
from harness import check, run_tests  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

TABLE = os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table")
PROGRAM = os.environ.get("ARCSCOPE_PROGRAM", "build/arcscope")
CHART = os.environ.get("ARCSCOPE_CHART", "build/arcscope-chart")
PAGE = os.path.abspath(os.environ.get("ARCSCOPE_PAGE", "build/web/arcscope.html"))
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SATELLITES_XML = os.path.join(SOURCE, "docs", "satellites.xml")
DATE = "2027-03-01"

# (the site as the address gives it, the numbers' form, the table's option)
SITES = [
    ("43.0333N,87.9167W", "degrees", ["--site", "43.0333N,87.9167W"]),
    ("43.02N,87.55W", "dm", ["--site-dm", "43.02N,87.55W"]),
    ("-33.8688, 151.2093", "degrees", ["--site", "33.8688S,151.2093E"]),
    ("33.8688S 151.2093E", "degrees", ["--site", "33.8688S,151.2093E"]),
    ("0, 0", "degrees", ["--site", "0N,0E"]),
    ("0N,97W", "degrees", ["--site", "0N,97W"]),
    ("0.0001S,97.0001W", "degrees", ["--site", "0.0001S,97.0001W"]),
    ("-0.2201, -78.5123", "degrees", ["--site", "0.2201S,78.5123W"]),
    ("1.2921N,36.8219E", "degrees", ["--site", "1.2921N,36.8219E"]),
    ("64.1466N,21.9426W", "degrees", ["--site", "64.1466N,21.9426W"]),
    ("78.2232N,15.6267E", "degrees", ["--site", "78.2232N,15.6267E"]),
    ("81.5N,62.3W", "degrees", ["--site", "81.5N,62.3W"]),
    ("89.9N,0E", "degrees", ["--site", "89.9N,0E"]),
    ("-77.8419, 166.6863", "degrees", ["--site", "77.8419S,166.6863E"]),
    ("-54.8019, -68.3030", "degrees", ["--site", "54.8019S,68.3030W"]),
    ("-36.8485, 174.7633", "degrees", ["--site", "36.8485S,174.7633E"]),
    ("-18.1416, 178.4419", "degrees", ["--site", "18.1416S,178.4419E"]),
    ("-17.7134, -179.9999", "degrees", ["--site", "17.7134S,179.9999W"]),
    ("-16.5, 179.9999", "degrees", ["--site", "16.5S,179.9999E"]),
    ("51.8800N,176.6581W", "degrees", ["--site", "51.8800N,176.6581W"]),
    ("52.9N,173.2E", "degrees", ["--site", "52.9N,173.2E"]),
    ("0N,180E", "degrees", ["--site", "0N,180E"]),
    ("21.3069N,157.8583W", "degrees", ["--site", "21.3069N,157.8583W"]),
    ("-13.8333, -171.75", "degrees", ["--site", "13.8333S,171.75W"]),
    ("35.6762N,139.6503E", "degrees", ["--site", "35.6762N,139.6503E"]),
    ("19.4326N,99.1332W", "degrees", ["--site", "19.4326N,99.1332W"]),
    ("-23.5505, -46.6333", "degrees", ["--site", "23.5505S,46.6333W"]),
    ("-33.5520, 18.2540", "dm", ["--site-dm", "33.552S,18.254E"]),
    ("51.30N,0.07W", "dm", ["--site-dm", "51.30N,0.07W"]),
    ("28.6139N,77.2090E", "degrees", ["--site", "28.6139N,77.2090E"]),
    ("61.2181N,149.9003W", "degrees", ["--site", "61.2181N,149.9003W"]),
    ("-45.0312, 168.6626", "degrees", ["--site", "45.0312S,168.6626E"]),
    # The forms a phone copies, read by the table's own site reader.
    ("33\u00b052'07.7\"S 151\u00b012'33.5\"E", "degrees",
     ["--site", "33.868805555555556S,151.20930555555556E"]),
    ("51\u00b030.5\u2032N 0\u00b007.6\u2032W", "dm", ["--site-dm", "51.305N,0.076W"]),
    ("geo:-33.8688,151.2093;u=35", "degrees", ["--site", "33.8688S,151.2093E"]),
    ("-33,8688 151,2093", "degrees", ["--site", "33.8688S,151.2093E"]),
]

# The widths the page is tried at: small and common phones, a desktop.
WIDTHS = (320, 360, 412, 1280)
SHOTS = os.environ.get("ARCSCOPE_PAGE_SHOTS", os.path.join("build", "page-shots"))

driver = None
requests_seen = []


def start_browser(flags=()):
    """Headless chromium with a profile of its own and the network shut: a
    proxy nobody listens on and no name resolves; `flags` are more of
    chromium's own."""
    profile = tempfile.mkdtemp(prefix="arcscope-page-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--user-data-dir=" + profile, "--window-size=1280,900", "--hide-scrollbars",
                 "--proxy-server=http://127.0.0.1:9", "--host-resolver-rules=MAP * ~NOTFOUND",
                 *flags):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    service = Service(executable_path="/usr/bin/chromedriver")
    return webdriver.Chrome(service=service, options=options), profile


def page_url(**params):
    return "file://" + urllib.parse.quote(PAGE) + "?" + urllib.parse.urlencode(params)


def wait_for_sheet(before):
    """Waits until the page has answered once more than `before` times."""
    WebDriverWait(driver, 60).until(
        lambda d: int(d.execute_script("return document.body.dataset.sheets || '0'")) > before)
    return driver.execute_script("return document.body.dataset.state")


def sheets_so_far():
    return int(driver.execute_script("return document.body.dataset.sheets || '0'"))


def open_page(**params):
    """Loads the page with `params` and waits for its answer; no request
    may leave it and nothing may reach the console meanwhile."""
    url = page_url(**params)
    driver.get(url)
    state = wait_for_sheet(0)
    check_logs(url)
    return state


# What the page itself may load: its own file and what it makes in memory.
PAGE_SCHEMES = ("file:", "data:", "blob:")
# What the browser opens by itself, whatever page it shows: its blank and
# new-tab pages (chrome://, chrome-untrusted://, about:), its developer tools
# and the data: URLs of its own pages. None of them reaches the network.
BROWSER_SCHEMES = ("chrome:", "chrome-untrusted:", "devtools:", "about:", "data:")


def check_logs(url):
    urls = [json.loads(entry["message"])["message"].get("params", {}).get("request", {}).get("url", "")
            for entry in driver.get_log("performance")]
    outside = [u for u in urls if u and not u.startswith(PAGE_SCHEMES + BROWSER_SCHEMES)]
    check("%s: no request but the page's own file" % url, outside == [], outside[:5])
    errors = [entry for entry in driver.get_log("browser") if entry["level"] in ("SEVERE", "WARNING")
              and not entry.get("message", "").startswith(BROWSER_SCHEMES)]
    check("%s: nothing in the console" % url, errors == [], errors[:5])


def table_cells(table_id):
    return driver.execute_script(
        "const t = document.getElementById(arguments[0]);"
        "return [...t.rows].map(r => [...r.cells].map(c => c.textContent));", table_id)


def table_csv(args, cwd=None):
    done = subprocess.run([os.path.abspath(TABLE)] + args + ["--format", "csv"],
                          capture_output=True, cwd=cwd)
    return done


def records(csv_bytes):
    return list(csv.reader(io.StringIO(csv_bytes.decode("utf-8"), newline="")))


def test_installer_table_is_the_csv_for_every_site():
    for typed, form, option in SITES:
        params = {"site": typed, "date": DATE}
        if form == "dm":
            params["form"] = "dm"
        state = open_page(**params)
        native = table_csv(option + ["--date", DATE])
        check("%s: shown" % typed, state == "shown",
              driver.find_element(By.ID, "error").text)
        shown = table_cells("installer-table")
        check("%s: the CSV field for field" % typed, shown == records(native.stdout),
              (shown[:3], native.stdout[:300]))
        marks = driver.execute_script(
            "return document.querySelectorAll('#sky-chart g.position').length")
        check("%s: a mark on the chart for every row" % typed, marks == len(shown) - 1, marks)
        # The site line is the table's own text of the site.
        head = subprocess.run([os.path.abspath(TABLE)] + option + ["--date", DATE],
                              capture_output=True).stdout.decode().split("\n")[0]
        line = driver.find_element(By.ID, "site-line").text
        check("%s: the site line" % typed,
              head.startswith("INSTALLER'S TABLE FOR %s (" % line[len("Site "):]), (line, head))


def test_the_address_asks_and_the_form_keeps_it():
    open_page(site="43.0333N,87.9167W", date=DATE, dish="1.2", ghz="11.7", sun="2030")
    values = driver.execute_script(
        "return ['site','date','dish','ghz','sun'].map(id => document.getElementById(id).value)")
    check("the inputs from the address", values == ["43.0333N,87.9167W", DATE, "1.2", "11.7", "2030"],
          values)
    # The form's next sheet is written back into the address for a bookmark.
    before = sheets_so_far()
    check("the inputs fold away under the sheet",
          driver.execute_script("return document.getElementById('inputs-box').open") is False)
    driver.find_element(By.CSS_SELECTOR, "#inputs-box > summary").click()
    field = driver.find_element(By.ID, "site")
    field.clear()
    field.send_keys("-33.8688, 151.2093")
    driver.find_element(By.ID, "compute").click()
    wait_for_sheet(before)
    query = urllib.parse.parse_qs(urllib.parse.urlparse(driver.current_url).query)
    check("the address carries the sheet", query.get("site") == ["-33.8688, 151.2093"] and
          query.get("date") == [DATE] and query.get("sun") == ["2030"], driver.current_url)


def test_the_tables_own_options_reach_the_page():
    # Options the page has no field for go as they are; those it offers a
    # field for are there exactly when the table takes them.
    open_page(site="-33.8688, 151.2093", date=DATE, more="--visible --magnetic-variation 12.5E")
    native = table_csv(["--site", "33.8688S,151.2093E", "--date", DATE, "--visible",
                        "--magnetic-variation", "12.5E"])
    check("more options: the CSV", table_cells("installer-table") == records(native.stdout),
          native.stdout[:200])
    # The box for positions above the horizon is the table's --visible.
    open_page(site="-33.8688, 151.2093", date=DATE, visible="1")
    native = table_csv(["--site", "33.8688S,151.2093E", "--date", DATE, "--visible"])
    check("the visible-only box: the CSV of --visible",
          table_cells("installer-table") == records(native.stdout), native.stdout[:200])
    usage = subprocess.run([os.path.abspath(TABLE), "--help"], capture_output=True).stdout.decode()
    driver.execute_script("document.getElementById('inputs-box').open = true")
    check("the site field is in view", driver.find_element(By.ID, "site").is_displayed())
    for field, option in (("horizon-field", "--horizon "), ("obstacles-field", "--obstacle ")):
        shown = driver.execute_script(
            "return document.getElementById(arguments[0]).getBoundingClientRect().height > 0", field)
        check("%s offered as the table takes %s" % (field, option), shown == (option in usage), shown)


def test_use_my_location_asks_only_when_pressed():
    driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["geolocation"]})
    driver.execute_cdp_cmd("Emulation.setGeolocationOverride",
                           {"latitude": -33.8688, "longitude": 151.2093, "accuracy": 10})
    try:
        open_page(site="43.0333N,87.9167W", date=DATE)
        check("no location taken unasked",
              driver.find_element(By.ID, "site").get_attribute("value") == "43.0333N,87.9167W")
        driver.find_element(By.CSS_SELECTOR, "#inputs-box > summary").click()
        before = sheets_so_far()
        driver.find_element(By.ID, "locate").click()
        state = wait_for_sheet(before)
        typed = driver.find_element(By.ID, "site").get_attribute("value")
        native = table_csv(["--site", "33.86880S,151.20930E", "--date", DATE])
        check("the location as the site", state == "shown" and typed == "-33.86880, 151.20930", typed)
        check("its table", table_cells("installer-table") == records(native.stdout))
    finally:
        driver.execute_cdp_cmd("Emulation.clearGeolocationOverride", {})


def test_a_horizon_survey_and_obstacles_give_the_tables_columns():
    scratch = tempfile.mkdtemp(prefix="arcscope-page-horizon-")
    try:
        path = os.path.join(scratch, "survey.txt")
        with open(path, "w") as f:
            f.write("# clinometer survey\n0 5\n90 12\n180 20\n270 8\n")
        open_page(site="43.0333N,87.9167W", date=DATE, dish="1.2", sun="2027",
                  obstacles="200,8,10 150,20,6,4", more="--offset-angle 22.6")
        before = sheets_so_far()
        driver.find_element(By.ID, "horizon").send_keys(path)
        state = wait_for_sheet(before)
        mask = ["--horizon", "survey.txt", "--obstacle", "200,8,10", "--obstacle", "150,20,6,4",
                "--dish", "1.2", "--ghz", "12"]
        native = table_csv(["--site", "43.0333N,87.9167W", "--date", DATE] + mask +
                           ["--offset-angle", "22.6"], cwd=scratch)
        check("masked: shown", state == "shown", driver.find_element(By.ID, "error").text)
        shown = table_cells("installer-table")
        check("masked: the table's columns and rows", shown == records(native.stdout) and
              "clearance" in shown[0] and "dish_tilt" in shown[0], (shown[:2], native.stdout[:300]))
        # The card of a row gives the dish's tilt and the beam's clearance.
        driver.find_element(By.CSS_SELECTOR, "#installer-table tbody tr:nth-child(2)").click()
        columns, row = shown[0], shown[2]
        card = driver.execute_script(
            "return ['card-dish-tilt', 'card-clearance'].map(id => document.getElementById(id).textContent)")
        check("masked: the card's tilt and clearance", card == [
            row[columns.index("dish_tilt")] + "°", row[columns.index("clearance")] + "°"], (card, row))
        # The skyline on the chart, as arcscope-chart draws it for the same mask.
        subprocess.run([os.path.abspath(PROGRAM)], input=b"N\nSITE\n43.02\n87.55\n", cwd=scratch,
                       capture_output=True, check=True)
        # The results file holds the site as arcscope stores 43.02, 87.55.
        page = driver.execute_script(
            "return window.arcscopePage.installerSheet(arguments[0]).svg",
            ["--site-dm", "43.02N,87.55W", "--date", DATE] + mask)
        title = page.split('id="title" font-size="4">', 1)[1].split("<", 1)[0]
        chart = subprocess.run([os.path.abspath(CHART), "--title", title, "--compass", "--site-dm",
                                "43.02N,87.55W", "--date", DATE] + mask + ["SAT.DAT"],
                               cwd=scratch, capture_output=True).stdout.decode()
        differing = [(a, b) for a, b in zip(chart.splitlines(), page.splitlines()) if a != b]
        check("masked: the chart with its skyline, but for the source line",
              "skyline" in page and len(chart.splitlines()) == len(page.splitlines()) and
              len(differing) == 1 and "Source: " in differing[0][1], differing[:3])
        # A survey the reader refuses: its own FILE:LINE: reason.
        with open(path, "w") as f:
            f.write("0 5\n90 twelve\n")
        before = sheets_so_far()
        driver.execute_script("document.getElementById('horizon').value = ''")
        driver.find_element(By.ID, "horizon").send_keys(path)
        wait_for_sheet(before)
        done = table_csv(["--site", "43N,87W", "--date", DATE, "--horizon", "survey.txt"], cwd=scratch)
        message = done.stderr.decode().splitlines()[0].split(": ", 1)[1]
        check("a bad survey: the reader's message", driver.find_element(By.ID, "error").text ==
              message and message.startswith("survey.txt:2"), (driver.find_element(By.ID, "error").text,
                                                               message))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def test_a_tapped_outage_gives_its_local_time():
    open_page(site="-33.87, 151.21", sun="2027", tz="Australia/Sydney")
    driver.find_element(By.CSS_SELECTOR, "#sun-outages tbody tr:nth-child(1)").click()
    said = driver.find_element(By.ID, "outage-local").text
    row = records(table_csv(["--site", "33.87S,151.21E", "--sun-outage", "2027", "--timezone",
                             "Australia/Sydney"]).stdout)[1]
    # Sydney is 11 hours ahead of UTC in March (summer time).
    check("the peak in UTC and on the zone's clock", said == "%s %s %s: the peak, %s %s UTC, is %s "
          "(UTC+11:00) in Australia/Sydney." % (row[0], row[1], row[2], row[5], row[6],
                                               row[10].replace("T", " ")), said)


def pick_file(path):
    before = sheets_so_far()
    driver.find_element(By.ID, "satellites").send_keys(path)
    return wait_for_sheet(before)


def test_a_picked_satellites_xml_gives_the_tables_rows():
    for site, option in (("43.0333N,87.9167W", ["--site", "43.0333N,87.9167W"]),
                         ("-33.8688, 151.2093", ["--site", "33.8688S,151.2093E"]),
                         ("21.3069N,157.8583W", ["--site", "21.3069N,157.8583W"])):
        open_page(site=site, date=DATE)
        state = pick_file(SATELLITES_XML)
        native = table_csv(option + ["--date", DATE, "--satellites", SATELLITES_XML])
        check("%s: shown" % site, state == "shown", driver.find_element(By.ID, "error").text)
        check("%s: the list's rows" % site, table_cells("installer-table") == records(native.stdout),
              native.stdout[:200])
        names = driver.execute_script(
            "return [...document.querySelectorAll('#sky-chart g.position text')]"
            ".map(t => t.textContent).join('|')")
        check("%s: the chart labelled from the list" % site, "Astra" in names, names[:200])
    # A VDR sources.conf from a Pacific site, where the arc's order turns at 180 degrees.
    scratch = tempfile.mkdtemp(prefix="arcscope-page-sources-")
    try:
        path = os.path.join(scratch, "sources.conf")
        with open(path, "w") as f:
            f.write("# VDR\nS180E  Intelsat 18\nS177W  Far east\nS128E  JCSAT\nC  Cable\n"
                    "S172E  Eutelsat 172B\n")
        open_page(site="-18.1416, 178.4419", date=DATE)
        state = pick_file(path)
        native = table_csv(["--site", "18.1416S,178.4419E", "--date", DATE, "--satellites", path])
        check("sources.conf: shown", state == "shown", driver.find_element(By.ID, "error").text)
        check("sources.conf: the list's rows in the site's order",
              table_cells("installer-table") == records(native.stdout), native.stdout[:300])
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def test_sun_outages_are_the_csv_on_the_zones_clock():
    """The page tells the outages on the chosen zone's clock through the
    browser's zones, field for field as arcscope-table --timezone tells
    them from the system's: zones with summer time on either side of the
    equator, +05:45 and +12:45 (+13:45 in its summer), and UTC."""
    for params, option in (
            ({"site": "43.02N,87.55W", "form": "dm", "sun": "2027"},
             ["--site-dm", "43.02N,87.55W", "--sun-outage", "2027"]),
            ({"site": "-33.87, 151.21", "sun": "2030", "dish": "1.2", "ghz": "11.7"},
             ["--site", "33.87S,151.21E", "--sun-outage", "2030", "--dish", "1.2", "--ghz", "11.7"]),
            ({"site": "0N,97W", "sun": "2026", "dish": "0.6"},
             ["--site", "0N,97W", "--sun-outage", "2026", "--dish", "0.6"]),
            ({"site": "-33.87, 151.21", "sun": "2027", "daily": "1"},
             ["--site", "33.87S,151.21E", "--sun-outage", "2027", "--daily"]),
            # The height puts the figures on the WGS84 ellipsoid.
            ({"site": "38.72N,9.14W", "sun": "2027", "daily": "1", "height": "100"},
             ["--site", "38.72N,9.14W", "--sun-outage", "2027", "--daily", "--earth", "wgs84",
              "--height", "100"])):
        for zone in ("UTC", "America/Chicago", "Europe/Berlin", "Australia/Sydney", "Asia/Kathmandu",
                     "Pacific/Chatham"):
            state = open_page(tz=zone, **params)
            native = table_csv(option + ["--timezone", zone])
            check("%s in %s: shown" % (params["site"], zone), state == "shown",
                  driver.find_element(By.ID, "error").text)
            shown = table_cells("sun-outages")
            expected = records(native.stdout)
            differing = [(a, b) for a, b in zip(shown, expected) if a != b]
            check("%s %s in %s: the outages field for field" % (
                params["site"], "daily" if "daily" in params else "seasons", zone),
                len(shown) == len(expected) and differing == [], differing[:3])


def test_a_zones_clock_is_the_browsers_at_every_minute():
    """The zones' clock asks the browser once an hour and moves the instant
    by the offset it found: around each change of the clocks (an hour, half
    an hour at Lord Howe, an offset of seconds at Monrovia until 1972) every
    minute is the browser's own day, time and offset."""
    open_page(site="43.0333N,87.9167W", date=DATE)
    wrong = driver.execute_script("""
        const wrong = [];
        const days = ['2027-03-14', '2027-03-28', '2027-04-04', '2027-09-26', '2027-10-03',
                      '2027-11-07', '1971-06-30', '1972-01-07'];
        for (const zone of ['America/Chicago', 'Europe/Berlin', 'Australia/Sydney',
                            'Australia/Lord_Howe', 'Pacific/Chatham', 'Asia/Kathmandu',
                            'America/St_Johns', 'Africa/Monrovia']) {
          const clock = zoneClocks.zoneClock(zone);
          const format = new Intl.DateTimeFormat('en-CA', { timeZone: zone, year: 'numeric',
            month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit', hourCycle: 'h23' });
          for (const day of days) {
            const from = Date.parse(day + 'T00:00:00Z') - 86400000;
            for (let t = from; t < from + 3 * 86400000; t += 60000) {
              const p = {};
              for (const part of format.formatToParts(new Date(t))) p[part.type] = part.value;
              const local = Date.UTC(+p.year, +p.month - 1, +p.day, +p.hour, +p.minute);
              const told = clock(t);
              if (told.day !== p.year + '-' + p.month + '-' + p.day ||
                  told.time !== p.hour + ':' + p.minute || told.offset !== Math.round((local - t) / 60000))
                wrong.push([zone, new Date(t).toISOString(), told]);
            }
          }
        }
        return wrong.slice(0, 5);""")
    check("every minute as the browser tells it", wrong == [], wrong)


def refusal_of(args, cwd=None):
    """arcscope-table's message: its first line, without the program's name."""
    done = table_csv(args, cwd)
    first = done.stderr.decode().splitlines()[0]
    return done.returncode, first.split(": ", 1)[1]


# The table's options by the labels of the page's fields.
LABELS = {"--site": "Site", "--date": "Date", "--sun-outage": "Sun outage year",
          "--dish": "Dish diameter", "--ghz": "Frequency"}


def labelled(message):
    option, rest = message.split(": ", 1)
    return "%s: %s" % (LABELS.get(option, option), rest)


def refusal_shown():
    """The refusal as the page shows it: its text, whether it is in the
    window and announced, and the field marked as refused."""
    return driver.execute_script(
        "const e = document.getElementById('error'), r = e.getBoundingClientRect();"
        "const bad = [...document.querySelectorAll('[aria-invalid=\"true\"]')].map(f => f.id);"
        "return {text: e.textContent, role: e.getAttribute('role'), seen: !e.hidden && r.top >= 0 &&"
        " r.bottom <= innerHeight && r.width > 0, top: r.top, invalid: bad,"
        " focused: document.activeElement.id,"
        " near: e.previousElementSibling && e.previousElementSibling.matches('.field') ?"
        " (e.previousElementSibling.querySelector('input, textarea, select') || {}).id : null}")


def test_refusals_show_the_tools_message():
    # From the address: at the top of the first screen, the field marked.
    cases = (
        ({"site": "43.0333N,187.9W", "date": DATE}, ["--site", "43.0333N,187.9W", "--date", DATE], "site"),
        ({"site": "43N,87W", "date": "2031-06-01"}, ["--site", "43N,87W", "--date", "2031-06-01"], "date"),
        ({"site": "43N,87W", "date": "2027-02-30"}, ["--site", "43N,87W", "--date", "2027-02-30"], "date"),
        ({"site": "43N,87W", "date": "27-03-01"}, ["--site", "43N,87W", "--date", "27-03-01"], "date"),
        ({"site": "43N,87W", "sun": "1900"}, ["--site", "43N,87W", "--sun-outage", "1900"], "sun"),
        ({"site": "43N,87W", "sun": "2027", "dish": "0.1", "ghz": "1"},
         ["--site", "43N,87W", "--sun-outage", "2027", "--dish", "0.1", "--ghz", "1"], "dish"),
    )
    for params, args, field in cases:
        state = open_page(**params)
        status, message = refusal_of(args)
        shown = refusal_shown()
        check("%s: refused" % params, state == "refused" and status == 2, state)
        check("%s: the table's message under the field's label" % params,
              shown["text"] == labelled(message), (shown["text"], message))
        check("%s: at the top, in view, announced, the field marked" % params,
              shown["seen"] and shown["top"] < 200 and shown["role"] == "alert" and
              shown["invalid"] == [field], shown)
        check("%s: no sheet left" % params, not driver.find_element(By.ID, "sheet").is_displayed())
    check("a date that is no day is not replaced by today",
          driver.execute_script("return document.querySelector('#site-line').textContent") == "")
    # From the form: beside its field, which takes the focus, at every width.
    for width in WIDTHS:
        driver.set_window_size(width, 800)
        try:
            open_page(site="43N,87W", date=DATE)
            driver.find_element(By.CSS_SELECTOR, "#inputs-box > summary").click()
            for field, typed, message in (
                    ("dish", "abc", "Dish diameter: 'abc' is not a number of metres"),
                    ("sun", "1900", "Sun outage year: '1900' is outside 1950 to 2100"),
                    ("site", "43N,187W", None)):
                driver.execute_script(
                    "document.getElementById('sun').value = '2027';"
                    "document.getElementById('dish').value = '0.9';"
                    "document.getElementById(arguments[0]).value = arguments[1];", field, typed)
                before = sheets_so_far()
                driver.find_element(By.ID, "compute").click()
                wait_for_sheet(before)
                shown = refusal_shown()
                check("%d px, %s %r: beside its field, in view, announced, focused" % (width, field, typed),
                      shown["seen"] and shown["near"] == field and shown["invalid"] == [field] and
                      shown["focused"] == field and shown["role"] == "alert", shown)
                if message:
                    check("%d px, %s: named by its label" % (width, field), shown["text"] == message,
                          shown["text"])
                else:
                    check("%d px, %s: named by its label" % (width, field),
                          shown["text"].startswith("Site: "), shown["text"])
                wide = driver.execute_script("return document.documentElement.scrollWidth > innerWidth")
                check("%d px, %s refused: no sideways scroll" % (width, field), not wide)
                driver.execute_script("document.getElementById(arguments[0]).value = arguments[1]",
                                      field, {"dish": "0.9", "sun": "2027", "site": "43N,87W"}[field])
        finally:
            driver.set_window_size(1280, 900)
    open_page(site="43.0333 87.9167 1")
    check("a site that is not two numbers says so", driver.find_element(By.ID, "error").text
          .startswith("Site: '43.0333 87.9167 1'"), driver.find_element(By.ID, "error").text)
    # A list the reader refuses: its own FILE:LINE: reason.
    scratch = tempfile.mkdtemp(prefix="arcscope-page-list-")
    try:
        path = os.path.join(scratch, "today.txt")
        with open(path, "w") as f:
            f.write("97W Galaxy 19\n# a comment\n97 Galaxy 16\n")
        open_page(site="43.0333N,87.9167W", date=DATE)
        state = pick_file(path)
        status, message = refusal_of(["--site", "43N,87W", "--satellites", "today.txt"], scratch)
        check("the list refused", state == "refused", state)
        check("the reader's message", driver.find_element(By.ID, "error").text == message and
              message.startswith("today.txt:3: "), (driver.find_element(By.ID, "error").text, message))
        shown = refusal_shown()
        check("a refused file: at the top, in view, announced", shown["seen"] and shown["top"] < 200 and
              shown["role"] == "alert", shown)
        # Unpicked: the next sheet is the built-in rows', not the same refusal.
        check("a refused file is unpicked", driver.execute_script(
            "return document.getElementById('satellites').files.length") == 0)
        before = sheets_so_far()
        driver.find_element(By.ID, "compute").click()
        check("after it the built-in rows", wait_for_sheet(before) == "shown",
              driver.find_element(By.ID, "error").text)
        # A list past the readers' bound: the page hands over no more than
        # one byte beyond it, and the reader refuses it as the table does.
        big = os.path.join(scratch, "huge.txt")
        with open(big, "w") as f:
            line = "97W Galaxy 19 | KU\n"
            f.write(line * (17 * 1024 * 1024 // len(line) + 1))
        state = pick_file(big)
        status, message = refusal_of(["--site", "43N,87W", "--satellites", "huge.txt"], scratch)
        check("a list past the bound refused", state == "refused" and status == 2, state)
        check("the bound's message", driver.find_element(By.ID, "error").text == message,
              (driver.find_element(By.ID, "error").text, message))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def downloaded(button, folder):
    """Clicks `button` and waits for the one file it downloads into `folder`."""
    before = set(os.listdir(folder))
    driver.find_element(By.ID, button).click()
    WebDriverWait(driver, 30).until(lambda d: [n for n in set(os.listdir(folder)) - before
                                               if not n.endswith(".crdownload")])
    name = [n for n in set(os.listdir(folder)) - before if not n.endswith(".crdownload")][0]
    with open(os.path.join(folder, name), "rb") as f:
        return name, f.read()


def test_downloads_are_the_tools_files():
    folder = tempfile.mkdtemp(prefix="arcscope-page-downloads-")
    try:
        driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                               {"behavior": "allow", "downloadPath": folder})
        open_page(site="-33.8688, 151.2093", date=DATE, sun="2027", tz="Asia/Kathmandu")
        option = ["--site", "33.8688S,151.2093E"]
        for button, args in (
                ("download-csv", option + ["--date", DATE, "--format", "csv"]),
                ("download-json", option + ["--date", DATE, "--format", "json"]),
                ("download-outages-csv",
                 option + ["--sun-outage", "2027", "--timezone", "Asia/Kathmandu", "--format", "csv"]),
                ("download-outages-json",
                 option + ["--sun-outage", "2027", "--timezone", "Asia/Kathmandu", "--format", "json"])):
            name, data = downloaded(button, folder)
            native = subprocess.run([os.path.abspath(TABLE)] + args, capture_output=True).stdout
            check("%s: %s is arcscope-table's output" % (button, name), data == native, data[:200])
        # The A4 chart, to the byte the sheet's SVG that arcscope-chart's draws:
        # made with the sheet where the chart is seen, and on a phone, where
        # it is not, when it is downloaded or printed.
        svg = driver.execute_script(
            "return window.arcscopePage.installerSheet(['--site', '33.8688S,151.2093E', '--date',"
            " arguments[0]]).svg", DATE)
        name, data = downloaded("download-svg", folder)
        check("download-svg: %s is the A4 chart" % name, name.endswith(".svg") and
              data == svg.encode(), name)
        # The same name again: the browser writes it over the first.
        os.remove(os.path.join(folder, name))
        driver.set_window_size(360, 800)
        open_page(site="-33.8688, 151.2093", date=DATE)
        check("on a phone no chart is drawn", driver.execute_script(
            "return document.getElementById('sky-chart')") is None)
        name, data = downloaded("download-svg", folder)
        check("download-svg on a phone: %s is the A4 chart" % name, data == svg.encode(), name)
        marks = driver.execute_script(
            "window.dispatchEvent(new Event('beforeprint'));"
            "return document.querySelectorAll('#sky-chart g.position').length")
        check("printed on a phone: the chart with a mark for every row",
              marks == len(table_cells("installer-table")) - 1, marks)
    finally:
        driver.set_window_size(1280, 900)
        shutil.rmtree(folder, ignore_errors=True)


def test_the_chart_is_the_one_arcscope_chart_draws():
    """The page's SVG against arcscope-chart's of the results file that
    arcscope writes for the same site, titled alike and with the compass
    scale of the same variation: the same to the byte but for the line that
    names the source."""
    for latitude, longitude, site in (("43.02", "87.55", "43.02N,87.55W"),
                                      ("-33.52", "-151.12", "33.52S,151.12E")):
        scratch = tempfile.mkdtemp(prefix="arcscope-page-chart-")
        try:
            subprocess.run([os.path.abspath(PROGRAM)], input=("N\nSITE\n%s\n%s\n" % (
                latitude, longitude)).encode(), cwd=scratch, capture_output=True, check=True)
            open_page(site=site, form="dm", date=DATE)
            title = driver.find_element(By.CSS_SELECTOR, "#sky-chart #title").text
            native = subprocess.run([os.path.abspath(CHART), "--title", title, "--compass",
                                     "--site-dm", site, "--date", DATE, "SAT.DAT"],
                                    cwd=scratch, capture_output=True).stdout.decode()
            page = driver.execute_script(
                "return window.arcscopePage.installerSheet(['--site-dm', arguments[0], '--date',"
                " arguments[1]]).svg", site, DATE)
            differing = [(a, b) for a, b in zip(native.splitlines(), page.splitlines()) if a != b]
            check("%s: the same chart" % site, len(differing) == 1 and
                  differing[0][1].endswith("Source: built-in rows · 32 positions, %s" %
                                           differing[0][0].split(", ", 1)[1]), differing[:3])
        finally:
            shutil.rmtree(scratch, ignore_errors=True)


def test_a_grid_of_sites_agrees_with_the_native_table():
    """The page's own calls over a grid of the globe: the numeric model in
    WebAssembly against the native x87 one, row for row."""
    open_page(site="0,0", date=DATE)
    sites = ["%d.%02d%s,%d.%02d%s" % (abs(lat), (lat * 7) % 60, "N" if lat >= 0 else "S",
                                      abs(lon), (lon * 13) % 60, "E" if lon >= 0 else "W")
             for lat in range(-85, 90, 7) for lon in range(-179, 180, 11)]
    shown = driver.execute_script(
        "return arguments[0].map(site => window.arcscopePage.installerSheet("
        "['--site-dm', site, '--date', arguments[1]]).csv)", sites, DATE)
    differing = []
    for site, csv_text in zip(sites, shown):
        native = table_csv(["--site-dm", site, "--date", DATE]).stdout.decode()
        if csv_text != native:
            differing.append(site)
    check("%d sites, every row the same" % len(sites), differing == [], differing[:10])


# The states the page is looked at in: rows below the horizon (Sydney's
# widest elevations), rows in view but blocked by an obstacle, a pole where
# no position has a compass bearing, and the form open with a refusal.
STATES = (
    ("below-horizon", {"site": "-33.8688, 151.2093", "date": DATE, "sun": "2027"}),
    ("blocked", {"site": "43.0333N,87.9167W", "date": DATE, "obstacles": "200,8,10 150,20,6,4",
                 "sun": "2027", "daily": "1"}),
    ("pole", {"site": "90N,0E", "date": DATE}),
    ("refused", {"site": "43.0333N,187.9W", "date": DATE}),
)


def page_width():
    return driver.execute_script("return [document.documentElement.scrollWidth, innerWidth]")


def card_in_view():
    """Whether the card is shown, wholly inside the window's width and with
    its head inside its height."""
    return driver.execute_script(
        "const c = document.getElementById('point-card'); if (c.hidden) return false;"
        "const r = c.getBoundingClientRect(), h = document.getElementById('card-name').getBoundingClientRect();"
        "return r.left >= 0 && r.right <= innerWidth && h.top >= 0 && h.bottom <= innerHeight")


def tap(selector):
    element = driver.find_element(By.CSS_SELECTOR, selector)
    driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", element)
    element.click()


def test_every_width_and_state_keeps_the_page_in_the_window():
    os.makedirs(SHOTS, exist_ok=True)
    for width in WIDTHS:
        driver.set_window_size(width, 800)
        try:
            for name, params in STATES:
                state = open_page(**params)
                where = "%d px, %s" % (width, name)
                check("%s: no sideways scroll" % where, page_width()[0] <= page_width()[1], page_width())
                if width == 360:
                    driver.save_screenshot(os.path.join(SHOTS, "%s.png" % name))
                if state != "shown":
                    continue
                # The card of the first row, the last row and a mark of each chart.
                rows = len(table_cells("installer-table")) - 1
                marks = ["#sky-view [data-position] .chip"] if driver.execute_script(
                    "return document.querySelector('#sky-view [data-position]') !== null") else []
                if width >= 1000:
                    marks.append("#sky-chart g.position")
                for tapped in ["#installer-table tbody tr:nth-child(1)",
                               "#installer-table tbody tr:nth-child(%d)" % rows] + marks:
                    tap(tapped)
                    check("%s: the card in view after a tap on %s" % (where, tapped), card_in_view())
                    check("%s: the card widens nothing (%s)" % (where, tapped),
                          page_width()[0] <= page_width()[1], page_width())
                    if width == 360 and tapped.endswith("(1)"):
                        driver.save_screenshot(os.path.join(SHOTS, "%s-card.png" % name))
                    driver.find_element(By.TAG_NAME, "body").send_keys(Keys.ESCAPE)
                    check("%s: Esc closes the card" % where, not card_in_view())
                boxes = driver.execute_script(
                    "return [...document.querySelectorAll('.table-box')].filter(b => b.offsetParent)"
                    ".map(b => [b.scrollWidth, b.clientWidth])")
                check("%s: no table scrolls in its box" % where,
                      width >= 1000 or all(w <= c for w, c in boxes), boxes)
                if width == 360:
                    for part in ("sky-view", "installer-table", "sun-outages"):
                        driver.execute_script("document.getElementById(arguments[0]).scrollIntoView()", part)
                        driver.save_screenshot(os.path.join(SHOTS, "%s-%s.png" % (name, part)))
        finally:
            driver.set_window_size(1280, 900)


def test_the_card_says_how_a_row_stands():
    open_page(site="43.0333N,87.9167W", date=DATE, obstacles="150,8,10")
    cells = table_cells("installer-table")
    clear = cells[0].index("clear")
    blocked = [i for i, row in enumerate(cells[1:], 1) if row[clear] == "no" and row[9] == "yes"]
    check("a row in view behind the obstacle", blocked != [], cells[:3])
    tap("#installer-table tbody tr:nth-child(%d)" % blocked[0])
    check("its card says blocked, with a symbol", driver.find_element(By.ID, "card-state").text ==
          "✕ Blocked", driver.find_element(By.ID, "card-state").text)
    mark = driver.execute_script(
        "return getComputedStyle(document.querySelector('#installer-table tbody tr:nth-child(%d) td.clear'),"
        " '::before').content" % blocked[0])
    check("the phone's table marks it by a symbol too", mark == '"✕"', mark)
    listed = driver.execute_script(
        "return [...document.querySelectorAll('#in-view button')].map(b => b.textContent)")
    check("the answer says blocked in words and by a symbol",
          any(cells[blocked[0]][0] in text and "✕ blocked" in text for text in listed), listed)
    driver.find_element(By.TAG_NAME, "body").send_keys(Keys.ESCAPE)
    # Back closes the card and stays on the sheet.
    tap("#installer-table tbody tr:nth-child(2)")
    driver.back()
    WebDriverWait(driver, 10).until(lambda d: not card_in_view())
    check("Back closes the card, the sheet stays", driver.execute_script(
        "return document.body.dataset.state") == "shown")
    open_page(site="90N,0E", date=DATE)
    tap("#installer-table tbody tr:nth-child(1)")
    check("at a pole the card says there is no compass bearing",
          driver.find_element(By.ID, "card-compass").text == "–\nno compass bearing here",
          driver.find_element(By.ID, "card-compass").text)


def test_the_answer_comes_first_on_a_phone():
    driver.set_window_size(360, 800)
    try:
        open_page(site="-33.8688, 151.2093", date=DATE)
        native = records(table_csv(["--site", "33.8688S,151.2093E", "--date", DATE]).stdout)
        in_view = [row for row in native[1:] if row[9] == "yes"]
        listed = driver.execute_script(
            "return [...document.querySelectorAll('#in-view button')].map(b => {"
            " const r = b.getBoundingClientRect();"
            " return [b.dataset.position, b.textContent, r.bottom <= innerHeight, r.height]})")
        check("the positions in view, in the table's order", [p for p, _, _, _ in listed] ==
              [row[0] for row in in_view], (listed, in_view))
        check("each with its azimuth, compass bearing and elevation",
              all(("%s°" % row[3]) in text and ("%s°" % row[5]) in text and ("%s°" % row[4]) in text
                  for (_, text, _, _), row in zip(listed, in_view)), listed[:2])
        check("on the first screen, each a target of 44 px",
              listed and all(seen and height >= 44 for _, _, seen, height in listed), listed)
        size = driver.execute_script(
            "return Math.min(...[...document.querySelectorAll('.in-view-figures')]"
            ".map(e => parseFloat(getComputedStyle(e).fontSize)))")
        check("its figures at arm's length", size >= 18, size)
        # The sky view: the same positions, text of 12 px and more, targets of 44 px.
        marks = driver.execute_script(
            "return [...document.querySelectorAll('#sky-view [data-position]')].map(g => {"
            " const r = (g.querySelector('.chip') || g).getBoundingClientRect();"
            " return [g.dataset.position, r.width, r.height]})")
        check("the sky view holds the positions in view", sorted(p for p, _, _ in marks) ==
              sorted(row[0] for row in in_view), marks)
        check("its targets are 44 px", all(w >= 44 and h >= 44 for _, w, h in marks), marks)
        small = driver.execute_script(
            "return [...document.querySelectorAll('#sky-view text')]"
            ".map(t => parseFloat(getComputedStyle(t).fontSize)).filter(s => s < 12)")
        check("its text 12 px and more", small == [], small)
        # The form one tap away: its fields and its button within two screens.
        driver.find_element(By.CSS_SELECTOR, "#inputs-box > summary").click()
        bottom = driver.execute_script(
            "return document.getElementById('compute').getBoundingClientRect().bottom + scrollY")
        check("the form's button within two screens", bottom <= 1600, bottom)
        small = driver.execute_script(
            "return [...document.querySelectorAll('button, select, input:not([type=checkbox])')]"
            ".filter(e => e.offsetParent !== null && e.getBoundingClientRect().height < 44)"
            ".map(e => e.id)")
        check("touch targets of 44 px", small == [], small)
        unlabelled = driver.execute_script(
            "return [...document.querySelectorAll('input, select')].filter(e => e.type !== 'hidden'"
            " && !document.querySelector('label[for=\"' + e.id + '\"]')).map(e => e.id)")
        check("every input has its label", unlabelled == [], unlabelled)
        # From the keyboard: a row takes the focus, and Enter gives its card.
        focused = driver.find_element(By.CSS_SELECTOR, "#installer-table tbody tr:nth-child(9)")
        driver.execute_script("arguments[0].focus()", focused)
        driver.switch_to.active_element.send_keys(Keys.ENTER)
        check("Enter on a row gives its card", driver.find_element(By.ID, "card-azimuth").text ==
              table_cells("installer-table")[9][3] + "°", driver.find_element(By.ID, "card-azimuth").text)
    finally:
        driver.set_window_size(1280, 900)


def test_the_last_site_is_remembered_until_forgotten():
    open_page(site="-33.8688, 151.2093", date=DATE, sun="2027")
    driver.get("file://" + urllib.parse.quote(PAGE))
    check("opened again: the last site's sheet", wait_for_sheet(0) == "shown" and
          driver.find_element(By.ID, "site").get_attribute("value") == "-33.8688, 151.2093" and
          driver.find_element(By.ID, "sun").get_attribute("value") == "2027")
    driver.find_element(By.CSS_SELECTOR, "#inputs-box > summary").click()
    tap("#forget")
    driver.get("file://" + urllib.parse.quote(PAGE))
    WebDriverWait(driver, 60).until(lambda d: d.execute_script("return document.body.dataset.state") == "ready")
    check("forgotten: the form, empty", driver.find_element(By.ID, "site").get_attribute("value") == "" and
          driver.execute_script("return document.getElementById('inputs-box').open"))


def test_a_long_list_is_worked_out_off_the_main_thread():
    """A list long enough to take seconds: the page answers meanwhile, a
    progress line comes after a second with Cancel, which leaves the sheet
    shown; worked out, every row is in the table, the first 300 laid out
    and 300 more when asked, and the sky view groups the marks that crowd."""
    scratch = tempfile.mkdtemp(prefix="arcscope-page-long-")
    try:
        path = os.path.join(scratch, "long.txt")
        with open(path, "w") as f:
            for n in range(5000):
                f.write("%.1f%s Sat %d\n" % ((n * 0.072) % 180, "W" if n % 2 else "E", n))
        # A small dish: about 106,000 outage days.
        open_page(site="43.0333N,87.9167W", date=DATE, sun="2027", daily="1", tz="UTC", dish="0.2")
        state = pick_file(path)
        check("the long list: shown", state == "shown", driver.find_element(By.ID, "error").text)
        native = records(table_csv(["--site", "43.0333N,87.9167W", "--date", DATE, "--satellites",
                                    path]).stdout)
        check("every row in the table", table_cells("installer-table") == native, len(native))
        laid_out = ("return [...document.querySelectorAll('#installer-table tbody tr')]"
                    ".filter(r => r.getClientRects().length > 0).length")
        laid = driver.execute_script(laid_out)
        check("the first 300 laid out", laid == 300, laid)
        # The next 300 as the reader comes to them, every row in its place.
        driver.execute_script("document.querySelector('#installer-table + .more-rows').click()")
        check("300 more laid out", driver.execute_script(laid_out) == 600, driver.execute_script(laid_out))
        check("every row still in its place", table_cells("installer-table") == native)
        # The sky view of thousands: the marks that crowd one spot are one,
        # each position in one of them; two rows of labels of 44 px.
        in_view = sum(1 for row in native[1:] if row[9] == "yes")
        marks = driver.execute_script(
            "return [...document.querySelectorAll('#sky-view [data-position]')].map(g => {"
            " const chip = g.querySelector('.chip'), r = chip && chip.getBoundingClientRect();"
            " return [Number(g.dataset.count || 1), r ? [Math.round(r.top), r.width, r.height] : null]})")
        check("the sky view: every position in view in a mark", sum(n for n, _ in marks) == in_view,
              (sum(n for n, _ in marks), in_view))
        check("the sky view: a mark for each spot, not each position", len(marks) < in_view / 5,
              len(marks))
        chips = [chip for _, chip in marks if chip]
        check("the sky view: two rows of labels, each 44 px",
              len(set(top for top, _, _ in chips)) <= 2 and all(w >= 44 and h >= 44 for _, w, h in chips),
              chips[:5])
        first = driver.execute_script(
            "const g = document.querySelector('#sky-view [data-count]');"
            "g.dispatchEvent(new MouseEvent('click', {bubbles: true}));"
            "return [g.dataset.index, document.getElementById('point-card').dataset.index]")
        check("a crowded mark gives its first position's card", first[0] == first[1], first)
        driver.find_element(By.TAG_NAME, "body").send_keys(Keys.ESCAPE)
        before = sheets_so_far()
        driver.execute_script("document.getElementById('compute').click()")
        WebDriverWait(driver, 30).until(
            lambda d: d.execute_script("return !document.getElementById('progress').hidden"))
        started = datetime.datetime.now()
        driver.execute_script("return 1")
        answered = (datetime.datetime.now() - started).total_seconds()
        check("the page answers while it works", answered < 0.5, answered)
        driver.find_element(By.ID, "cancel").click()
        check("Cancel ends the work", wait_for_sheet(before) == "cancelled")
        check("the sheet shown stays", driver.find_element(By.ID, "sheet").is_displayed() and
              driver.find_element(By.ID, "progress").is_displayed() is False)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def pdf_text(**params):
    """The page printed as Chromium prints it, as pdftotext reads it."""
    open_page(**params)
    pdf = driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})["data"]
    with tempfile.NamedTemporaryFile(suffix=".pdf") as f:
        f.write(base64.b64decode(pdf))
        f.flush()
        return subprocess.run(["pdftotext", "-layout", f.name, "-"], capture_output=True,
                              check=True).stdout.decode()


def test_the_printed_sheet_holds_every_column():
    for params, option in (
            ({"site": "43.0333N,87.9167W", "date": DATE, "sun": "2027", "tz": "Asia/Kathmandu",
              "obstacles": "200,8,10"},
             ["--site", "43.0333N,87.9167W", "--sun-outage", "2027", "--timezone", "Asia/Kathmandu"]),
            ({"site": "-33.87, 151.21", "date": DATE, "sun": "2027", "daily": "1", "tz": "Pacific/Chatham"},
             ["--site", "33.87S,151.21E", "--sun-outage", "2027", "--daily", "--timezone",
              "Pacific/Chatham"])):
        # The symbols the screen adds to the clear column aside.
        text = "".join(pdf_text(**params).split()).replace("✓", "").replace("✕", "")
        table = records(table_csv(["--site", option[1], "--date", DATE] +
                                  (["--obstacle", "200,8,10"] if "obstacles" in params else [])).stdout)
        outages = records(table_csv(option).stdout)
        for name, rows in (("installer's table", table), ("sun outages", outages)):
            # A head may break after an underscore: "compass_" over "azimuth".
            missing = [column for column in rows[0]
                       if not all(part in text for part in re.split(r"(?<=_)", column))]
            check("%s printed: every column's head" % name, missing == [], missing)
            # Every row's fields, in its order, blanks aside.
            lost = [row for row in rows[1:] if "".join("".join(f.split()) for f in row) not in text]
            check("%s printed: every field of every row" % name, lost == [], lost[:2])


def test_the_card_gives_the_suns_bearings_as_the_table_does():
    # Milwaukee on 2027-06-21, on Chicago's clock: the card's transit and a
    # row's Sun and shadow times are arcscope-table --sun-bearings's.
    open_page(site="43.0333N,87.9167W", date="2027-06-21", tz="America/Chicago")
    table = json.loads(subprocess.run(
        [TABLE, "--site", "43.0333N,87.9167W", "--sun-bearings", "2027-06-21", "--timezone",
         "America/Chicago", "--format", "json"], capture_output=True, check=True).stdout)
    epoch = lambda text: int(datetime.datetime.fromisoformat(text).timestamp()) if text else None
    for row_number in (1, 32):
        tap("#installer-table tbody tr:nth-child(%d)" % row_number)
        box = driver.find_element(By.ID, "card-sun")
        shown = {key: box.get_attribute("data-" + key) or None
                 for key in ("transit", "sun-in-line", "shadow-in-line")}
        row = table["rows"][row_number - 1]
        expected = {"transit": epoch(table["sun_transit"]), "sun-in-line": epoch(row["sun_in_line"]),
                    "shadow-in-line": epoch(row["shadow_in_line"])}
        check("row %d: the card's Sun's bearings are the table's" % row_number,
              all((shown[k] is None) == (expected[k] is None) and
                  (shown[k] is None or abs(int(shown[k]) - expected[k]) <= 1) for k in shown),
              (shown, expected))
        check("row %d: the card tells them on the zone's clock" % row_number,
              driver.find_element(By.ID, "card-sun-transit").text.startswith(
                  table["sun_transit"][11:19]), driver.find_element(By.ID, "card-sun-transit").text)
        driver.find_element(By.TAG_NAME, "body").send_keys(Keys.ESCAPE)


def test_the_sky_view_draws_the_suns_track_of_the_day():
    # Milwaukee on 2027-03-01, on Chicago's clock: the Sun crosses the view
    # from east to west, and its place at each whole hour drawn is what
    # arcscope-table --sun-at gives for that local moment.
    open_page(site="43.0333N,87.9167W", date="2027-03-01", tz="America/Chicago")
    hours = driver.execute_script(
        "return [...document.querySelectorAll('#sky-view .sun-hour')].map(h => [h.dataset.hour,"
        " Number(h.dataset.azimuth), Number(h.dataset.elevation)])")
    check("the track has its hours in the view", len(hours) >= 5, hours)
    check("east to west through the day", [a for _, a, _ in hours] == sorted(a for _, a, _ in hours), hours)
    for hour, azimuth, elevation in (hours[0], hours[len(hours) // 2], hours[-1]):
        said = subprocess.run([TABLE, "--site", "43.0333N,87.9167W", "--sun-at", "2027-03-01T%s:00" % hour,
                               "--timezone", "America/Chicago"], capture_output=True, text=True,
                              check=True).stdout
        native = re.search(r"azimuth ([0-9.]+) \(true\), elevation (-?[0-9]+\.[0-9]+)", said)
        check("%s:00: the table's Sun" % hour, native and abs(float(native[1]) - azimuth) <= 0.011 and
              abs(float(native[2]) - elevation) <= 0.011, (hour, azimuth, elevation, said))


def main():
    global driver
    if not os.path.exists(PAGE):
        print("no page at", PAGE, "(make web builds it)")
        return 1
    check("the page is at most 2 MiB", os.path.getsize(PAGE) <= 2 * 1024 * 1024, os.path.getsize(PAGE))
    driver, profile = start_browser()
    try:
        return run_tests(globals())
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
