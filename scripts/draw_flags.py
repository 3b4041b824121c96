#!/usr/bin/env python3
"""Draws the flag images that go with the language files: lang/<language>.bmp.

Each flag is a 48 x 32 pixel, 24-bit uncompressed BMP, drawn from simple stripes with nothing
but the standard library. DefaultFlag.bmp is a neutral grey flag with a globe, shown for a
language that brings no flag of its own.

Usage: scripts/draw_flags.py [output folder]   (default: lang/)
"""

import math
import struct
import sys
from pathlib import Path

WIDTH, HEIGHT = 48, 32
ROOT = Path(__file__).resolve().parent.parent


def bmp_bytes(pixel) -> bytes:
    """A 24-bit BMP of WIDTH x HEIGHT whose pixel (x, y), y counted from the top, is pixel(x, y)."""
    row_size = (WIDTH * 3 + 3) // 4 * 4
    image_size = row_size * HEIGHT
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + image_size, 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, image_size, 2835, 2835, 0, 0)
    rows = []
    for y in reversed(range(HEIGHT)):  # BMP rows run from the bottom up
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    return header + info + b"".join(rows)


def vertical_bands(*colours):
    """Equal bands from left to right."""
    return lambda x, y: colours[x * len(colours) // WIDTH]


def horizontal_bands(*parts):
    """Bands from top to bottom; parts are (colour, relative height)."""
    total = sum(share for _, share in parts)

    def pixel(x, y):
        edge = 0
        for colour, share in parts:
            edge += share
            if y * total < edge * HEIGHT:
                return colour
        return parts[-1][0]

    return pixel


def crosses(x, y):
    """A simplified cross design: a blue field with white and red diagonals and an upright cross."""
    blue, white, red = (1, 33, 105), (255, 255, 255), (200, 16, 46)
    cx, cy = x + 0.5, y + 0.5
    norm = math.hypot(WIDTH, HEIGHT)
    to_diagonal = min(abs(HEIGHT * cx - WIDTH * cy), abs(HEIGHT * cx - WIDTH * (HEIGHT - cy))) / norm
    to_upright = min(abs(cx - WIDTH / 2), abs(cy - HEIGHT / 2))
    if to_upright < 2.5:
        return red
    if to_upright < 5:
        return white
    if to_diagonal < 1:
        return red
    if to_diagonal < 3.5:
        return white
    return blue


def globe(x, y):
    """The neutral flag: light grey with a thin darker border and a simple globe outline."""
    field, line = (208, 208, 208), (112, 112, 112)
    if x in (0, WIDTH - 1) or y in (0, HEIGHT - 1):
        return line
    cx, cy = x - WIDTH // 2, y - HEIGHT // 2  # the globe's centre is a pixel, so lines are one pixel
    radius = 11.0
    r = math.hypot(cx, cy)
    if abs(r - radius) < 0.6:
        return line
    if r < radius:
        on_axis = cx == 0 or cy == 0
        # a meridian halfway out on either side: the ellipse (x / (r/2))^2 + (y / r)^2 = 1
        on_half_meridian = abs(math.hypot(cx / (radius / 2), cy / radius) - 1) * radius / 2 < 0.6
        # a parallel halfway up on either side
        on_parallel = abs(cy) == round(radius / 2)
        if on_axis or on_half_meridian or on_parallel:
            return line
    return field


FLAGS = {
    "English": crosses,
    "Italiano": vertical_bands((0, 146, 70), (255, 255, 255), (206, 43, 55)),
    "Deutsch": horizontal_bands(((0, 0, 0), 1), ((221, 0, 0), 1), ((255, 206, 0), 1)),
    "Français": vertical_bands((0, 35, 149), (255, 255, 255), (237, 41, 57)),
    "Español": horizontal_bands(((170, 21, 27), 1), ((241, 191, 0), 2), ((170, 21, 27), 1)),
    "DefaultFlag": globe,
}


def main() -> None:
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "lang"
    out.mkdir(parents=True, exist_ok=True)
    for name, pixel in FLAGS.items():
        path = out / f"{name}.bmp"
        path.write_bytes(bmp_bytes(pixel))
        print(path)


if __name__ == "__main__":
    main()
