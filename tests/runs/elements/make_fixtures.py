#!/usr/bin/env python3
"""Writes this folder's element lists: the same five objects as TLEs and as
OMM in CSV, XML and JSON. One station-kept at 19.2E, one drifting west, one
inclined by 5 degrees, one with an Alpha-5 catalogue number, and a low orbit
that the lists pass over. Each geostationary object's mean anomaly is chosen
(with python3-sgp4) so that it stands over its longitude at the epoch."""
import json
import math
import os

from sgp4.api import Satrec, WGS72, jday
from sgp4.propagation import gstime

HERE = os.path.dirname(os.path.abspath(__file__))
EPOCH = (2027, 1, 4, 0, 0, 0.0)  # 2027-01-04T00:00:00 UTC, day 4.0 of 2027
EPOCH_TEXT = "2027-01-04T00:00:00.000000"

# name, designator, catalogue, longitude at the epoch, mean motion, ecc, incl, node, perigee, bstar
OBJECTS = [
    ("ASTRA 1KR", "2006-012A", 29055, 19.2, 1.00271000, 0.0002150, 0.0512, 85.1000, 272.5000, 0.0),
    ("GALAXY 15", "2005-041A", 28884, -133.0, 1.00810000, 0.0003120, 0.4421, 88.7000, 191.2000, 0.0),
    ("SKYNET 4C", "1990-079A", 20776, 34.1, 1.00272000, 0.0004410, 5.0123, 62.3000, 301.4000, 0.0),
    ("SPACE OBJECT", "2025-301B", 100007, 105.5, 1.00274000, 0.0001880, 0.0213, 270.4000, 45.9000, 0.0),
    ("ISS (ZARYA)", "1998-067A", 25544, None, 15.50103472, 0.0003745, 51.6416, 247.4627, 130.5360, 0.00034),
]


def alpha5(number):
    if number < 100000:
        return "%05d" % number
    letters = "ABCDEFGHJKLMNPQRSTUVWXYZ"
    return letters[number // 10000 - 10] + "%04d" % (number % 10000)


def satrec(number, n, e, i, node, perigee, anomaly, bstar):
    jd, fr = jday(*EPOCH)
    sat = Satrec()
    sat.sgp4init(WGS72, "i", number % 100000, (jd + fr) - 2433281.5, bstar, 0.0, 0.0, e,
                 math.radians(perigee), math.radians(i), math.radians(anomaly),
                 n * 2 * math.pi / 1440.0, math.radians(node))
    return sat


def longitude_at_epoch(sat):
    jd, fr = jday(*EPOCH)
    _, r, _ = sat.sgp4(jd, fr)
    theta = gstime(jd + fr)
    x = math.cos(theta) * r[0] + math.sin(theta) * r[1]
    y = -math.sin(theta) * r[0] + math.cos(theta) * r[1]
    return math.degrees(math.atan2(y, x))


def anomaly_for(obj):
    _, _, number, lon, n, e, i, node, perigee, bstar = obj
    if lon is None:
        return 32.1234
    anomaly = 0.0
    for _ in range(6):
        got = longitude_at_epoch(satrec(number, n, e, i, node, perigee, anomaly, bstar))
        anomaly = (anomaly + ((lon - got + 180) % 360 - 180)) % 360
    return round(anomaly, 4)


def checksum(line):
    return str(sum(int(c) if c.isdigit() else (c == "-") for c in line[:68]) % 10)


def exponent_field(value):
    if value == 0:
        return " 00000-0"
    power = math.floor(math.log10(abs(value))) + 1
    mantissa = round(abs(value) / 10 ** power * 1e5)
    return ("-" if value < 0 else " ") + "%05d" % mantissa + ("-" if power < 0 else "+") + str(abs(power))


def tle(obj, anomaly):
    name, ident, number, _, n, e, i, node, perigee, bstar = obj
    year, launch = ident[2:4], ident[5:]
    first = "1 %sU %s%-6s %02d%012.8f %s %s %s 0  999" % (
        alpha5(number), year, launch, EPOCH[0] % 100, 4.0, " .00000000", " 00000-0",
        exponent_field(bstar))
    second = "2 %s %8.4f %8.4f %07d %8.4f %8.4f %11.8f%5d" % (
        alpha5(number), i, node, round(e * 1e7), perigee, anomaly, n, 1234)
    return [name, first + checksum(first), second + checksum(second)]


def omm(obj, anomaly):
    name, ident, number, _, n, e, i, node, perigee, bstar = obj
    return {"OBJECT_NAME": name, "OBJECT_ID": ident, "EPOCH": EPOCH_TEXT, "MEAN_MOTION": n,
            "ECCENTRICITY": e, "INCLINATION": i, "RA_OF_ASC_NODE": node,
            "ARG_OF_PERICENTER": perigee, "MEAN_ANOMALY": anomaly, "EPHEMERIS_TYPE": 0,
            "CLASSIFICATION_TYPE": "U", "NORAD_CAT_ID": number, "ELEMENT_SET_NO": 999,
            "REV_AT_EPOCH": 1234, "BSTAR": bstar, "MEAN_MOTION_DOT": 0, "MEAN_MOTION_DDOT": 0}


def main():
    records = [(obj, anomaly_for(obj)) for obj in OBJECTS]
    with open(os.path.join(HERE, "objects.tle"), "w") as out:
        for obj, anomaly in records:
            out.write("\n".join(tle(obj, anomaly)) + "\n")
    messages = [omm(obj, anomaly) for obj, anomaly in records]
    keys = list(messages[0])
    with open(os.path.join(HERE, "objects.csv"), "w") as out:
        out.write(",".join(keys) + "\r\n")
        for message in messages:
            out.write(",".join(str(message[k]) for k in keys) + "\r\n")
    with open(os.path.join(HERE, "objects.json"), "w") as out:
        json.dump(messages, out, indent=1)
        out.write("\n")
    metadata = ["OBJECT_NAME", "OBJECT_ID"]
    mean = ["EPOCH", "MEAN_MOTION", "ECCENTRICITY", "INCLINATION", "RA_OF_ASC_NODE",
            "ARG_OF_PERICENTER", "MEAN_ANOMALY"]
    with open(os.path.join(HERE, "objects.xml"), "w") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n<ndm xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n')
        for message in messages:
            out.write(' <omm id="CCSDS_OMM_VERS" version="2.0">\n  <header><CREATION_DATE/><ORIGINATOR/></header>\n  <body>\n   <segment>\n    <metadata>\n')
            for k in metadata:
                out.write("     <%s>%s</%s>\n" % (k, message[k], k))
            out.write("     <CENTER_NAME>EARTH</CENTER_NAME>\n     <REF_FRAME>TEME</REF_FRAME>\n     <TIME_SYSTEM>UTC</TIME_SYSTEM>\n     <MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY>\n    </metadata>\n    <data>\n     <meanElements>\n")
            for k in mean:
                out.write("      <%s>%s</%s>\n" % (k, message[k], k))
            out.write("     </meanElements>\n     <tleParameters>\n")
            for k in ["EPHEMERIS_TYPE", "CLASSIFICATION_TYPE", "NORAD_CAT_ID", "ELEMENT_SET_NO",
                      "REV_AT_EPOCH", "BSTAR", "MEAN_MOTION_DOT", "MEAN_MOTION_DDOT"]:
                out.write("      <%s>%s</%s>\n" % (k, message[k], k))
            out.write("     </tleParameters>\n    </data>\n   </segment>\n  </body>\n </omm>\n")
        out.write("</ndm>\n")


if __name__ == "__main__":
    main()
