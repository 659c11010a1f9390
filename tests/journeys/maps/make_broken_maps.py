#!/usr/bin/env python3
"""Writes the editor maps that journeys put where the garage finds a player's maps.

Each is a level file as the editor writes it (the level block and the meta block, each in Base64, joined
by "#"): the broken ones are spoiled in one way, and one holds objects placed twice. Run it from anywhere;
it writes beside itself.
"""
import base64
import os
import struct


def text(value):
    data = value.encode()
    length, out = len(data), bytearray()
    while True:
        out.append((length & 0x7F) | (0x80 if length > 0x7F else 0))
        length >>= 7
        if not length:
            return bytes(out) + data


TURNED = (0, 1, 0, 0)  # Half a turn about the vertical, which rounds no number.


def record(uid, path, position=(0.0, 0.0, -40.0), rotation=(0, 0, 0, 1), scale=(1, 1, 1)):
    return (struct.pack("<i", uid) + text(path) + struct.pack("<3f", *position) +
            struct.pack("<4f", *rotation) + struct.pack("<3f", *scale) +
            bytes([1, 1]) + struct.pack("<3f", 1, 1, 1) + struct.pack("<i", 0))


def level(records, count=None):
    count = len(records) if count is None else count
    return bytes([3]) + struct.pack("<ii", 0, count) + b"".join(records) + struct.pack("<i", 0)


META = bytes([3]) + struct.pack("<ii", 0, 0)


def level_file(data, meta=META):
    return base64.b64encode(data).decode() + "#" + base64.b64encode(meta).decode()


CRATE = record(1, "Objects/Track/Crate")
# Crates on their grid (else they slide onto it). The last is the second again, and is dropped on save; the
# fourth stands where the first does, turned as the second and as large as the third, so it is its own crate.
PLACED = [record(1, "Objects/Track/Crate", (-4.0, 0.0, -16.0)),
          record(2, "Objects/Track/Crate", (4.0, 0.0, -16.0), TURNED),
          record(3, "Objects/Track/Crate", (0.0, 0.0, -22.0), scale=(2, 2, 2)),
          record(4, "Objects/Track/Crate", (-4.0, 0.0, -16.0), TURNED, (2, 2, 2))]
TWICE = PLACED + [record(5, "Objects/Track/Crate", (4.0, 0.0, -16.0), TURNED)]
MAPS = {
    # Cut off in the middle of its one object.
    "Truncated": level_file(level([CRATE])[:20]),
    # Says it holds two thousand million objects, in a few bytes.
    "Oversized": level_file(level([CRATE], count=0x7FFFFFFF)),
    # A crate that stands nowhere.
    "NotANumber": level_file(level([record(1, "Objects/Track/Crate", (float("nan"), 0.0, -40.0))])),
    # A crate, then an object whose template is gone, and one whose path leads out to a file.
    "MissingTemplate": level_file(level([CRATE, record(2, "Objects/Track/Gone"),
                                         record(3, "../../../../etc/passwd")])),
    # Not a level file at all.
    "Scrambled": "this is not a level",
    # Not broken: a crate placed twice, and what the editor saves of it.
    "Twice": level_file(level(TWICE)),
    "TwiceSaved": level_file(level(PLACED)),
}

folder = os.path.dirname(os.path.abspath(__file__))
for name, content in MAPS.items():
    with open(os.path.join(folder, name + ".zavadvmap"), "w", encoding="utf-8") as out:
        out.write(content)
