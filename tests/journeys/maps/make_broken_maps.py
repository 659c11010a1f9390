#!/usr/bin/env python3
"""Writes the broken editor maps that the bad-maps journey puts where the garage finds a player's maps.

Each is a level file as the editor writes it (the level block and the meta block, each in Base64, joined
by "#"), spoiled in one way. Run it from anywhere; it writes beside itself.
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


def record(uid, path, position=(0.0, 0.0, -40.0)):
    return (struct.pack("<i", uid) + text(path) + struct.pack("<3f", *position) +
            struct.pack("<4f", 0, 0, 0, 1) + struct.pack("<3f", 1, 1, 1) +
            bytes([1, 1]) + struct.pack("<3f", 1, 1, 1) + struct.pack("<i", 0))


def level(records, count=None):
    count = len(records) if count is None else count
    return bytes([3]) + struct.pack("<ii", 0, count) + b"".join(records) + struct.pack("<i", 0)


META = bytes([3]) + struct.pack("<ii", 0, 0)


def level_file(data, meta=META):
    return base64.b64encode(data).decode() + "#" + base64.b64encode(meta).decode()


CRATE = record(1, "Objects/Track/Crate")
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
}

folder = os.path.dirname(os.path.abspath(__file__))
for name, content in MAPS.items():
    with open(os.path.join(folder, name + ".zavadvmap"), "w", encoding="utf-8") as out:
        out.write(content)
