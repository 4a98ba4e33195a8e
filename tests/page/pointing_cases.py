#!/usr/bin/env python3
"""The phone's pointing views in a real browser: headless chromium, its
orientation sensor, its location and a fake camera driven through the
DevTools protocol. The live arrow's turn and tilt for known orientations at
several sites against the figures worked here from the quaternion itself and
arcscope-table's variation; the compass check against the Sun and against a
landmark; the camera's marks where a pinhole camera of that orientation
puts them; a survey of planted readings as the horizon file and the
table's columns, round-tripped through arcscope-table --horizon; and the
paths without a sensor. The browser set-up is the page tests' own."""

import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timezone

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "runs"))
sys.path.insert(0, HERE)
import page_cases as page  # noqa: E402
from harness import check, run_tests  # noqa: E402

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

DATE = page.DATE
CAMERA_FLAGS = ("--use-fake-device-for-media-stream", "--use-fake-ui-for-media-stream")
driver = None


# ---- Orientations: quaternions (x, y, z, w) that turn the phone's frame
# into the earth's (east, north, up), as the absolute orientation sensor gives them.

def axis_angle(axis, degrees):
    norm = math.sqrt(sum(a * a for a in axis))
    half = math.radians(degrees) / 2
    return tuple(a / norm * math.sin(half) for a in axis) + (math.cos(half),)


def product(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def turned(q, v):
    """v turned by q: q v q*."""
    x, y, z, w = product(product(q, tuple(v) + (0.0,)), (-q[0], -q[1], -q[2], q[3]))
    return (x, y, z)


def euler(alpha, beta, gamma):
    """The quaternion of the DeviceOrientation angles: Z, then X', then Y''."""
    return product(product(axis_angle((0, 0, 1), alpha), axis_angle((1, 0, 0), beta)),
                   axis_angle((0, 1, 0), gamma))


def aiming(compass_azimuth, elevation, roll=0.0):
    """The phone whose top edge points at a compass azimuth and an elevation."""
    return euler(-compass_azimuth, elevation, roll)


def top_edge(q):
    """The compass azimuth and the elevation of the phone's top edge (its y axis)."""
    east, north, up = turned(q, (0, 1, 0))
    return math.degrees(math.atan2(east, north)) % 360, math.degrees(math.asin(max(-1, min(1, up))))


def wrap180(degrees):
    wrapped = degrees % 360
    return wrapped - 360 if wrapped > 180 else wrapped


def set_orientation(q):
    driver.execute_cdp_cmd("Emulation.setSensorOverrideReadings", {
        "type": "absolute-orientation", "reading": {"quaternion": dict(zip("xyzw", q))}})


def sensors(enabled):
    driver.execute_cdp_cmd("Emulation.setSensorOverrideEnabled",
                           {"enabled": enabled, "type": "absolute-orientation"})


def settled(script, *args):
    """What `script` returns once it has stayed the same over 0.4 s (the
    readings are averaged over 0.3 s)."""
    last = driver.execute_script(script, *args)
    for _ in range(40):
        time.sleep(0.4)
        now = driver.execute_script(script, *args)
        if now == last:
            return now
        last = now
    return last


def reads_now(heading):
    """Waits until the Sun check's phone reads `heading` (magnetic): the
    readings before the new orientation have left the average, however late
    a loaded machine delivers them."""
    WebDriverWait(driver, 30, poll_frequency=0.1).until(lambda d: (lambda h: h not in (None, "") and abs(
        (float(h) - heading + 180) % 360 - 180) < 0.2)(
            d.execute_script("return document.getElementById('sun-check').dataset.heading")))
    time.sleep(0.35)


def point_reading():
    """Waits until the point view reads the phone: live, with a turn shown
    (a loaded machine may deliver the first reading late)."""
    WebDriverWait(driver, 30, poll_frequency=0.1).until(lambda d: d.execute_script(
        "const v = document.getElementById('point-view');"
        "return v.dataset.state !== 'live' || (v.dataset.turn || '') !== ''"))


def point_figures():
    point_reading()
    return settled("const v = document.getElementById('point-view');"
                   "return [v.dataset.state, v.dataset.turn, v.dataset.tilt, v.dataset.steady]")


# ---- The native table: the same site's rows and variation.

def native_rows(option, more=(), cwd=None):
    done = page.table_csv(option + ["--date", DATE] + list(more), cwd=cwd)
    table = page.records(done.stdout)
    return table, [dict(zip(table[0], row)) for row in table[1:]]


def native_variation(option):
    head = json.loads(subprocess.run([os.path.abspath(page.TABLE)] + option + ["--date", DATE, "--format",
                                      "json"], capture_output=True, check=True).stdout)
    return head["magnetic_variation"]


def open_point(typed, position, **more):
    page.open_page(site=typed, date=DATE, point=position, **more)
    WebDriverWait(driver, 10).until(
        lambda d: d.execute_script("return !document.getElementById('point-view').hidden"))


# (the site as typed, the table's option)
POINT_SITES = [
    ("43.0333N,87.9167W", ["--site", "43.0333N,87.9167W"]),
    ("-33.8688, 151.2093", ["--site", "33.8688S,151.2093E"]),
    ("64.1466N,21.9426W", ["--site", "64.1466N,21.9426W"]),
    ("-0.2201, -78.5123", ["--site", "0.2201S,78.5123W"]),
]

# Orientations the phone is read in: (axis, angle) pairs turned one after
# the other, so that alpha, beta and gamma are all at work.
ORIENTATIONS = [
    [((0, 0, 1), 30)],
    [((0, 0, 1), 200), ((1, 0, 0), 35)],
    [((0, 0, 1), -75), ((1, 0, 0), 50), ((0, 1, 0), 25)],
    [((1, 1, 0.3), 70)],
    [((0, 0, 1), 120), ((1, 0, 0), 110)],   # top edge past the vertical: it points behind
    [((0.2, -1, 1), 160)],
]


def quaternion_of(turns):
    q = (0.0, 0.0, 0.0, 1.0)
    for axis, angle in turns:
        q = product(q, axis_angle(axis, angle))
    return q


def test_the_arrow_turns_and_tilts_to_the_position_at_every_site():
    sensors(True)
    try:
        for typed, option in POINT_SITES:
            variation = native_variation(option)
            _, rows = native_rows(option)
            row = next(r for r in rows if r["visible"] == "yes")
            target = (float(row["azimuth"]), float(row["elevation"]))
            set_orientation(quaternion_of(ORIENTATIONS[0]))
            open_point(typed, row["position"])
            for turns in ORIENTATIONS:
                q = quaternion_of(turns)
                set_orientation(q)
                state, turn, tilt, steady = point_figures()
                compass, elevation = top_edge(q)
                want = (wrap180(target[0] - (compass + variation)), target[1] - elevation)
                got = (float(turn or "nan"), float(tilt or "nan"))
                check("%s %s: live" % (typed, turns), state == "live", state)
                check("%s %s: turn and tilt within 0.5 degrees" % (typed, turns),
                      abs(got[0] - want[0]) <= 0.5 and abs(got[1] - want[1]) <= 0.5, (got, want))
                check("%s %s: not steady off the beam" % (typed, turns), steady == "no", steady)
            # Laid along the beam (the compass azimuth is true less the
            # variation), rolled any way: on the beam, and said so.
            for miss, steady_wanted in ((0.0, "yes"), (0.6, "yes"), (3.0, "no")):
                set_orientation(aiming(target[0] - variation + miss, target[1], roll=40))
                state, turn, tilt, steady = point_figures()
                check("%s: %.1f degrees off the beam: steady %s" % (typed, miss, steady_wanted),
                      steady == steady_wanted and abs(float(turn) + miss) <= 0.3 and abs(float(tilt)) <= 0.3,
                      (turn, tilt, steady))
            words = driver.find_element(By.ID, "point-turn").text
            check("%s: the turn in words" % typed, words.startswith("Turn 3° left"), words)
    finally:
        sensors(False)


def test_a_position_the_table_lacks_is_said_so():
    sensors(True)
    try:
        set_orientation(aiming(10, 10))
        open_point("43.0333N,87.9167W", "1.5E")
        said = driver.find_element(By.ID, "point-target").text
        check("no such position: said", "No position 1.5E" in said, said)
        check("no such position: no figures",
              driver.execute_script("return document.getElementById('point-view').dataset.turn") is None)
    finally:
        sensors(False)


# Safari's way, played in chromium: leave asked for, and the compass heading
# apart from an alpha that counts from where the phone began (the event's
# name aside: chromium listens for its own).
SAFARI = """
DeviceOrientationEvent.requestPermission = () => Promise.resolve(arguments[0]);
window.safariReading = (heading, beta, accuracy) => {
  const event = new Event('deviceorientationabsolute');
  Object.defineProperties(event, { alpha: { value: 77 }, beta: { value: beta }, gamma: { value: 5 },
    absolute: { value: false }, webkitCompassHeading: { value: heading },
    webkitCompassAccuracy: { value: accuracy } });
  window.dispatchEvent(event);
};"""


def test_safaris_compass_heading_and_its_leave():
    typed, option = POINT_SITES[1]
    variation = native_variation(option)
    _, rows = native_rows(option)
    row = next(r for r in rows if r["visible"] == "yes")
    for answer, wanted in (("denied", "permission-refused"), ("granted", "live")):
        page.open_page(site=typed, date=DATE)
        driver.execute_script(SAFARI, answer)
        page.tap("#installer-table tbody tr:nth-child(%d)" % (rows.index(row) + 1))
        page.tap("#card-point")
        driver.execute_script("setTimeout(() => safariReading(100, 30, 12), 300)")
        state, turn, tilt, _ = point_figures()
        check("Safari, leave %s: %s" % (answer, wanted), state == wanted, state)
    want = (wrap180(float(row["azimuth"]) - (100 + variation)), float(row["elevation"]) - 30)
    check("Safari: the compass heading turned to true", abs(float(turn) - want[0]) <= 0.01 and
          abs(float(tilt) - want[1]) <= 0.01, (turn, tilt, want))
    said = driver.find_element(By.ID, "point-now").text
    check("Safari: its accuracy shown", "±12°" in said, said)


# ---- The compass against the Sun and a landmark.

def rough_sun(latitude, longitude, when):
    """The Sun's azimuth and elevation to a few tenths of a degree (the
    almanac's low-precision formulae), for choosing a site by day."""
    days = (when - datetime(2000, 1, 1, 12, tzinfo=timezone.utc)).total_seconds() / 86400
    mean = math.radians((280.460 + 0.9856474 * days) % 360)
    anomaly = math.radians((357.528 + 0.9856003 * days) % 360)
    ecliptic = mean + math.radians(1.915) * math.sin(anomaly) + math.radians(0.020) * math.sin(2 * anomaly)
    obliquity = math.radians(23.439 - 0.0000004 * days)
    ascension = math.atan2(math.cos(obliquity) * math.sin(ecliptic), math.cos(ecliptic))
    declination = math.asin(math.sin(obliquity) * math.sin(ecliptic))
    sidereal = math.radians((280.46061837 + 360.98564736629 * days + longitude) % 360)
    hour = sidereal - ascension
    lat = math.radians(latitude)
    up = math.sin(lat) * math.sin(declination) + math.cos(lat) * math.cos(declination) * math.cos(hour)
    east = -math.cos(declination) * math.sin(hour)
    north = math.cos(lat) * math.sin(declination) - math.sin(lat) * math.cos(declination) * math.cos(hour)
    return math.degrees(math.atan2(east, north)) % 360, math.degrees(math.asin(up))


def site_where_the_sun(low, high):
    """A site on the 30th parallel where the Sun stands between low and high now."""
    now = datetime.now(timezone.utc)
    for latitude in (30, -30, 0):
        for longitude in range(-180, 180, 10):
            if low <= rough_sun(latitude, longitude, now)[1] <= high:
                return latitude, longitude
    return None


def site_text(latitude, longitude):
    return "%d%s,%d%s" % (abs(latitude), "S" if latitude < 0 else "N", abs(longitude), "W" if longitude < 0 else "E")


def sun_check_data():
    return driver.execute_script("const v = document.getElementById('sun-check');"
                                 "return [v.dataset.sunAzimuth, v.dataset.sunElevation, v.dataset.headingError]")


def test_the_sun_check_takes_out_a_planted_heading_error():
    latitude, longitude = site_where_the_sun(20, 60)
    typed = site_text(latitude, longitude)
    option = ["--site", typed]
    variation = native_variation(option)
    _, rows = native_rows(option)
    row = next(r for r in rows if r["visible"] == "yes")
    sensors(True)
    try:
        set_orientation(aiming(0, 0))
        open_point(typed, row["position"])
        driver.find_element(By.CSS_SELECTOR, "#point-view .open-sun-check").click()
        azimuth, elevation, error = (float(v) if v else None for v in sun_check_data())
        rough = rough_sun(latitude, longitude, datetime.now(timezone.utc))
        check("%s: the Sun now, as the almanac has it" % typed,
              abs(wrap180(azimuth - rough[0])) < 1 and abs(elevation - rough[1]) < 1, (azimuth, elevation, rough))
        check("%s: the shadow to lay the phone along" % typed,
              driver.find_element(By.ID, "sun-shadow").is_displayed())
        # The phone lies flat along the shadow, its compass 14 degrees east of true.
        shadow = (azimuth + 180) % 360
        set_orientation(aiming(shadow + 14 - variation, 0, roll=0))
        reads_now(shadow + 14 - variation)
        driver.find_element(By.ID, "sun-take").click()
        error = float(sun_check_data()[2])
        check("%s: the planted error found" % typed, abs(error - 14) <= 0.5, error)
        said = driver.find_element(By.ID, "heading-error-text").text
        check("the error said", said == "Your compass reads 14° east of true; corrected.", said)
        driver.execute_script("document.getElementById('sun-check').scrollTo(0, 0)")
        page_shot("sun-check")
        driver.find_element(By.CSS_SELECTOR, "#sun-check .view-close").click()
        # Laid along the beam by the same compass: the arrow says so.
        target = (float(row["azimuth"]), float(row["elevation"]))
        set_orientation(aiming(target[0] + 14 - variation, target[1]))
        state, turn, tilt, steady = point_figures()
        check("%s: the corrected arrow on the beam" % typed,
              abs(float(turn)) <= 0.5 and abs(float(tilt)) <= 0.5 and steady == "yes", (turn, tilt, steady))
        # A landmark 40 degrees true, the compass 9 degrees west of true.
        driver.find_element(By.CSS_SELECTOR, "#point-view .open-sun-check").click()
        driver.find_element(By.CSS_SELECTOR, "#landmark > summary").click()
        driver.find_element(By.ID, "landmark-bearing").send_keys("40")
        set_orientation(aiming(40 - 9 - variation, 2))
        reads_now(40 - 9 - variation)
        driver.find_element(By.ID, "landmark-take").click()
        error = float(sun_check_data()[2])
        check("a landmark: the error", abs(error + 9) <= 0.5 and
              driver.find_element(By.ID, "heading-error-text").text.startswith("Your compass reads 9° west"),
              (error, driver.find_element(By.ID, "heading-error-text").text))
    finally:
        sensors(False)


def test_without_a_usable_sun_the_landmark_is_offered():
    for low, high, words in ((-90, -10, "below the horizon"), (80, 90, "too high")):
        found = site_where_the_sun(low, high)
        if found is None:
            continue
        latitude, longitude = found
        typed = site_text(latitude, longitude)
        page.open_page(site=typed, date=DATE)
        driver.find_element(By.ID, "open-sun-check").click()
        said = driver.find_element(By.ID, "sun-now").text
        check("the Sun %s: said" % words, words in said, said)
        check("the Sun %s: no shadow asked for, the landmark offered" % words,
              not driver.find_element(By.ID, "sun-shadow").is_displayed() and
              driver.execute_script("return document.getElementById('landmark').open"))


# ---- Without sensors.

def test_without_a_sensor_each_view_says_what_is_missing():
    typed, option = POINT_SITES[0]
    _, rows = native_rows(option)
    table, _ = native_rows(option)
    # Headless chromium has no sensor of its own.
    open_point(typed, rows[0]["position"])
    state = settled("return document.getElementById('point-view').dataset.state")
    check("no sensor: the point view's state", state == "no-sensor", state)
    said = driver.find_element(By.CSS_SELECTOR, "#point-view .view-missing").text
    check("no sensor: said", "orientation" in said, said)
    check("no sensor: no figures", not driver.find_element(By.ID, "point-live").is_displayed())
    page_shot("point-no-sensor")
    driver.find_element(By.CSS_SELECTOR, "#point-view .view-close").click()
    for button, view in (("open-survey", "survey"), ("open-sun-check", "sun-check")):
        driver.find_element(By.ID, button).click()
        state = settled("return document.getElementById(arguments[0]).dataset.state", view)
        check("no sensor: %s says so" % view, state == "no-sensor" and
              driver.find_element(By.CSS_SELECTOR, "#%s .view-missing" % view).text != "", state)
        driver.find_element(By.CSS_SELECTOR, "#%s .view-close" % view).click()
    check("no sensor: the table as ever", page.table_cells("installer-table") == table)
    # The sensors refused.
    driver.execute_cdp_cmd("Browser.setPermission", {"permission": {"name": "accelerometer"}, "setting": "denied"})
    try:
        open_point(typed, rows[0]["position"])
        state = settled("return document.getElementById('point-view').dataset.state")
        check("refused: the point view's state", state == "permission-refused", state)
        # Allowed again, the view opened again reads the phone.
        driver.execute_cdp_cmd("Browser.resetPermissions", {})
        grant()
        sensors(True)
        set_orientation(aiming(20, 5))
        driver.find_element(By.CSS_SELECTOR, "#point-view .view-close").click()
        page.tap("#installer-table tbody tr:nth-child(1)")
        page.tap("#card-point")
        state = settled("return document.getElementById('point-view').dataset.state")
        check("allowed again: live", state == "live", state)
    finally:
        sensors(False)
        driver.execute_cdp_cmd("Browser.resetPermissions", {})
        grant()


# ---- The camera view.

def test_the_camera_draws_the_positions_where_they_stand():
    typed, option = POINT_SITES[0]
    variation = native_variation(option)
    _, rows = native_rows(option)
    picked = next(r for r in rows if r["position"] == "97.0W")
    sensors(True)
    try:
        # Held upright (beta 90 + elevation), the rear camera looks along the
        # phone's -z: at the picked position, the picture turned 10 degrees
        # about that line.
        aim = (float(picked["azimuth"]), float(picked["elevation"]))
        q = product(euler(-(aim[0] - variation), 90 + aim[1], 0), axis_angle((0, 0, 1), 10))
        set_orientation(q)
        open_point(typed, "97.0W")
        driver.find_element(By.CSS_SELECTOR, "#point-view .open-camera").click()
        WebDriverWait(driver, 10).until(
            lambda d: d.execute_script("return document.getElementById('camera-view').dataset.camera") == "live")
        fov = driver.find_element(By.ID, "camera-fov")
        fov.clear()
        fov.send_keys("50")
        marks = settled("return [...document.querySelectorAll('#camera-marks [data-position]')]"
                        ".filter(m => !m.hidden).map(m => [m.dataset.position, +m.dataset.x, +m.dataset.y])")
        width, height = driver.execute_script(
            "const r = document.getElementById('camera-box').getBoundingClientRect(); return [r.width, r.height]")
        focal = width / 2 / math.tan(math.radians(25))
        expected = {}
        for row in rows:
            a, e = math.radians(float(row["azimuth"]) - variation), math.radians(float(row["elevation"]))
            world = (math.sin(a) * math.cos(e), math.cos(a) * math.cos(e), math.sin(e))
            x, y, z = turned((-q[0], -q[1], -q[2], q[3]), world)
            if -z > 0 and row["visible"] == "yes":
                at = (width / 2 + x / -z * focal, height / 2 - y / -z * focal)
                if 0 <= at[0] <= width and 0 <= at[1] <= height:
                    expected[row["position"]] = at
        shown = {position: (x, y) for position, x, y in marks}
        check("the camera: the picture's shape from the stream", abs(height / width - 0.75) < 0.01,
              (width, height))
        check("the camera: the positions in the picture", set(shown) == set(expected) and len(shown) > 3,
              (sorted(shown), sorted(expected)))
        off = [(p, shown[p], expected[p]) for p in shown if p in expected and
               math.dist(shown[p], expected[p]) > 2]
        check("the camera: each within 2 px of its place", off == [], off[:3])
        check("the camera: the picked one in the middle",
              math.dist(shown.get("97.0W", (0, 0)), (width / 2, height / 2)) <= 2, shown.get("97.0W"))
        page_shot("camera-view")
        driver.find_element(By.CSS_SELECTOR, "#camera-view .view-close").click()
        check("the camera: stopped when closed", driver.execute_script(
            "return document.getElementById('camera-video').srcObject === null"))
    finally:
        sensors(False)


# ---- The skyline survey.

def test_a_survey_of_planted_readings_is_the_tables_horizon():
    typed, option = POINT_SITES[0]
    variation = native_variation(option)
    # (compass azimuth, elevation) as planted; two at one azimuth: a wall's edge.
    planted = [(150.0, 12.0), (100.0, 5.0), (200.0, 30.0), (200.0, 8.0), (250.0, 22.5), (20.0, 2.0)]
    sensors(True)
    scratch = tempfile.mkdtemp(prefix="arcscope-survey-")
    try:
        set_orientation(aiming(*planted[0]))
        page.open_page(site=typed, date=DATE)
        driver.find_element(By.ID, "open-survey").click()
        for compass, elevation in planted:
            set_orientation(aiming(compass, elevation, roll=-20))
            settled("return document.getElementById('survey-now').textContent")
            before = page.sheets_so_far()
            driver.find_element(By.ID, "survey-mark").click()
            page.wait_for_sheet(before)
        profile = driver.find_element(By.ID, "survey-profile").text + "\n"
        lines = profile.splitlines()
        points = [tuple(float(f) for f in line.split()) for line in lines[1:]]
        wanted = sorted(((round((c + variation) % 360, 1), e) for c, e in planted), key=lambda p: p[0])
        check("the survey: a comment, then the points in azimuth order",
              lines[0].startswith("# ") and len(points) == len(wanted) and
              all(abs(a - b) <= 0.11 and abs(c - d) <= 0.11 for (a, c), (b, d) in zip(points, wanted)),
              (points, wanted))
        check("the survey: the wall's edge in the order marked",
              [p[1] for p in points if abs(p[0] - wanted[3][0]) < 0.2] == [30.0, 8.0], points)
        # The table's columns are the native table's with the file as downloaded.
        with open(os.path.join(scratch, "skyline-survey.txt"), "w") as f:
            f.write(profile)
        table, _ = native_rows(option, ["--horizon", "skyline-survey.txt", "--dish", "0.9", "--ghz", "12"],
                               cwd=scratch)
        shown = page.table_cells("installer-table")
        check("the survey: the table's horizon, clearance and clear columns",
              "clearance" in shown[0] and shown == table, (shown[:2], table[:2]))
        folder = os.path.join(scratch, "downloads")
        os.makedirs(folder)
        driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
        driver.find_element(By.ID, "survey-download").click()
        WebDriverWait(driver, 30).until(lambda d: "skyline-survey.txt" in os.listdir(folder))
        time.sleep(0.3)
        with open(os.path.join(folder, "skyline-survey.txt")) as f:
            check("the survey: the download is the profile shown", f.read() == profile)
        page_shot("survey")
        # Swept: Sweep held while the phone turns, a point a degree or more apart.
        before = len(points)
        hold = ActionChains(driver).click_and_hold(driver.find_element(By.ID, "survey-sweep"))
        hold.perform()
        for compass in (300.0, 300.4, 301.5, 303.0):
            set_orientation(aiming(compass, 10))
            time.sleep(0.4)
        ActionChains(driver).release().perform()
        time.sleep(0.5)
        swept = [float(line.split()[0]) for line in
                 driver.find_element(By.ID, "survey-profile").text.splitlines()[1:]]
        wanted = [round(c + variation, 1) for c in (300.0, 301.5, 303.0)]
        check("the survey swept: a point a degree", len(swept) == before + 3 and
              all(any(abs(a - w) <= 0.11 for a in swept) for w in wanted), (swept, wanted))
        time.sleep(0.5)
        driver.find_element(By.ID, "survey-clear").click()
        unmasked = WebDriverWait(driver, 30).until(
            lambda d: "clearance" not in page.table_cells("installer-table")[0] and d.execute_script(
                "return document.body.dataset.state") == "shown")
        check("the survey cleared: no horizon columns, no profile",
              unmasked and driver.find_element(By.ID, "survey-profile").text == "")
        # Back closes the view and leaves the page where it was.
        driver.back()
        check("Back closes the survey", driver.execute_script("return document.getElementById('survey').hidden")
              and driver.current_url.startswith("file:"), driver.current_url)
    finally:
        sensors(False)
        shutil.rmtree(scratch, ignore_errors=True)


def page_shot(name):
    """The picture of the view on top at 360 px, which must not scroll sideways."""
    widths = driver.execute_script(
        "const v = [...document.querySelectorAll('.phone-view')].filter(v => !v.hidden).pop();"
        "return [v.scrollWidth, v.clientWidth]")
    check("%s at 360 px: nothing sideways" % name, widths[0] <= widths[1], widths)
    os.makedirs(page.SHOTS, exist_ok=True)
    driver.save_screenshot(os.path.join(page.SHOTS, "pointing-%s.png" % name))


def test_the_point_view_at_phone_width():
    typed, option = POINT_SITES[0]
    variation = native_variation(option)
    _, rows = native_rows(option, ["--offset-angle", "22.6"])
    picked = next(r for r in rows if r["position"] == "97.0W")
    sensors(True)
    try:
        set_orientation(aiming(float(picked["azimuth"]) - variation - 12, float(picked["elevation"]) - 6))
        open_point(typed, "97.0W", more="--offset-angle 22.6")
        point_figures()
        check("phone width: nothing sideways", page.page_width()[0] <= page.page_width()[1], page.page_width())
        check("phone width: the turn and tilt in words", driver.find_element(By.ID, "point-turn").text ==
              "Turn 12° right" and driver.find_element(By.ID, "point-tilt").text == "Tilt 6° up")
        check("an offset dish: its face's tilt", "face" in driver.find_element(By.ID, "point-face").text)
        page_shot("point-view")
    finally:
        sensors(False)


def grant():
    driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["sensors", "videoCapture"]})


def main():
    global driver
    if not os.path.exists(page.PAGE):
        print("no page at", page.PAGE, "(make web builds it)")
        return 1
    driver, profile = page.start_browser(CAMERA_FLAGS)
    page.driver = driver
    grant()
    # A phone's window, for the views' pictures.
    driver.set_window_size(360, 800)
    try:
        return run_tests(globals())
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
