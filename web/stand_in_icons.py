#!/usr/bin/env python3
"""Writes stand-in icons for the site (icon.svg, icon-192.png, icon-512.png) into a folder:
a light lens of two liquidus and solidus curves on black, until the site takes the icons drawn
from the title picture's strokes.  Usage: stand_in_icons.py FOLDER"""

import math
import os
import struct
import sys
import zlib

# The two curves across the unit square, from the lower left to the upper right corner.
def curve(t, bulge):
    return t, t + bulge * math.sin(math.pi * t)


def points(bulge, steps=32):
    return [curve(i / steps, bulge) for i in range(steps + 1)]


CURVES = (points(0.22), points(-0.22))
MARGIN = 0.15


def to_icon(x, y, size):
    span = size * (1 - 2 * MARGIN)
    return size * MARGIN + x * span, size * (1 - MARGIN) - y * span


def svg():
    paths = []
    for line in CURVES:
        xy = " ".join(f"{x:.2f},{y:.2f}" for x, y in (to_icon(x, y, 64) for x, y in line))
        paths.append(f'<polyline points="{xy}"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">'
            '<rect width="64" height="64" fill="#000"/>'
            '<g fill="none" stroke="#fff" stroke-width="3" stroke-linejoin="round">'
            + "".join(paths) + "</g></svg>\n")


def png(size):
    width = max(1, size // 21)
    lit = bytearray(size * size)
    for line in CURVES:
        for (x0, y0), (x1, y1) in zip(line, line[1:]):
            ax, ay = to_icon(x0, y0, size)
            bx, by = to_icon(x1, y1, size)
            steps = int(max(abs(bx - ax), abs(by - ay))) + 1
            for i in range(steps + 1):
                cx = ax + (bx - ax) * i / steps
                cy = ay + (by - ay) * i / steps
                for dy in range(-width, width + 1):
                    for dx in range(-width, width + 1):
                        px, py = int(cx) + dx, int(cy) + dy
                        if dx * dx + dy * dy <= width * width and 0 <= px < size and 0 <= py < size:
                            lit[py * size + px] = 255
    rows = b"".join(b"\0" + bytes(lit[y * size:(y + 1) * size]) for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 0, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "icon.svg"), "w") as out:
        out.write(svg())
    for size in (192, 512):
        with open(os.path.join(folder, f"icon-{size}.png"), "wb") as out:
            out.write(png(size))


if __name__ == "__main__":
    main()
