#!/usr/bin/env python3
"""Paints the three sample cross-promotion pictures (pemka/1.JPG … 3.JPG) as PNG files.

The more-games list names its pictures "<index>.JPG"; the game reads PNG or JPEG whatever the
name says, and PNG keeps this script to the standard library. Run it again after a change:
    python3 tools/remote-samples/make-pictures.py
"""
import math
import os
import struct
import zlib

W, H = 560, 340
HERE = os.path.dirname(os.path.abspath(__file__))


def png(pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def paint(top, bottom, shape):
    rows = []
    for y in range(H):
        t = y / (H - 1)
        base = [int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)]
        row = []
        for x in range(W):
            row.extend(shape(x, y) or base)
        rows.append(row)
    return rows


def door(x, y):
    if 200 <= x <= 360 and 60 <= y <= 300:
        if (x - 335) ** 2 + (y - 185) ** 2 < 64:
            return [250, 210, 90]
        return [120, 70, 40] if 210 <= x <= 350 and 70 <= y <= 300 else [70, 40, 20]
    return None


def key(x, y):
    if (x - 190) ** 2 + (y - 170) ** 2 < 55 ** 2 and (x - 190) ** 2 + (y - 170) ** 2 > 25 ** 2:
        return [245, 200, 70]
    if 240 <= x <= 420 and 160 <= y <= 180:
        return [245, 200, 70]
    if (380 <= x <= 395 or 405 <= x <= 420) and 180 <= y <= 215:
        return [245, 200, 70]
    return None


def lock(x, y):
    d = math.hypot(x - 280, y - 140)
    if 45 < d < 65 and y < 160:
        return [200, 205, 215]
    if 210 <= x <= 350 and 150 <= y <= 280:
        if (x - 280) ** 2 + (y - 205) ** 2 < 144 or (274 <= x <= 286 and 205 <= y <= 245):
            return [40, 40, 50]
        return [230, 180, 60]
    return None


if __name__ == "__main__":
    for index, (top, bottom, shape) in enumerate(
        [([60, 90, 160], [20, 30, 70], door), ([40, 140, 100], [10, 60, 40], key), ([150, 60, 90], [60, 20, 40], lock)],
        start=1,
    ):
        with open(os.path.join(HERE, "pemka", f"{index}.JPG"), "wb") as f:
            f.write(png(paint(top, bottom, shape)))
