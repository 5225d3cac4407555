#!/usr/bin/env python3
"""Draws resources/sample.bmp, the picture the program shows at start: a
160 x 120 sunset over mountains, hills and a lake, bright and varied enough
to be worth converting. Standard library only."""
import math
import os
import struct

WIDTH, HEIGHT = 160, 120
HORIZON = 78  # the lake's shore
OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "resources", "sample.bmp")


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def sky(x, y):
    colour = mix((40, 30, 120), (250, 120, 60), y / HORIZON)
    sun = math.hypot(x - 112, y - 46)
    if sun < 13:
        return mix((255, 250, 170), (255, 210, 60), sun / 13)
    return mix((255, 200, 90), colour, (sun - 13) / 30)  # glow around the sun


def ridge(x, base, height, waves):
    return base - height * sum(math.sin(x / w + p) / n for n, (w, p) in enumerate(waves, 1))


def land(x, y):
    far = ridge(x, 52, 12, [(13.0, 0.4), (5.0, 1.3)])
    near = ridge(x, 66, 9, [(21.0, 2.0), (7.0, 0.2)])
    if y >= near:
        return mix((60, 170, 60), (20, 90, 40), (y - near) / 14)
    if y >= far:
        snow = y < far + 3 and far < 46  # only the peaks
        return (230, 230, 245) if snow else mix((120, 70, 150), (70, 40, 110), (y - far) / 20)
    return None


def lake(x, y):
    mirrored = 2 * HORIZON - y - 1
    above = land(x, mirrored) or sky(x, mirrored)
    ripple = 0.15 * (1 + math.sin(x / 3.0 + y * 1.7))
    return mix(mix(above, (30, 80, 160), 0.35), (255, 255, 255), ripple * (y - HORIZON) / 60)


def pixel(x, y):
    if y >= HORIZON:
        return lake(x, y)
    return land(x, y) or sky(x, y)


def main():
    stride = (WIDTH * 3 + 3) // 4 * 4
    rows = bytearray()
    for y in reversed(range(HEIGHT)):  # bottom-up
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = (int(round(c)) for c in pixel(x, y))
            row += bytes([b, g, r])
        rows += row + bytes(stride - len(row))
    header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(OUT, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(rows), 0, 0, 14 + len(header)))
        f.write(header + rows)


if __name__ == "__main__":
    main()
