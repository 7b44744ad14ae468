#!/usr/bin/env python3
"""Draws the app icons (a light bulb, the game's lamp, on its dark night-blue) as PNG files.

Run from anywhere: python3 web/make_icons.py  -> web/icons/icon-192.png, icon-512.png.
Plain Python (zlib + struct), 4x4 supersampling for smooth edges. The bulb stays inside the
central 80% circle, so the icons also work where the system cuts them to a circle (maskable).
"""
import math
import os
import struct
import zlib

NIGHT = (0x17, 0x1A, 0x29)      # the game's clear colour (0.09, 0.10, 0.16)
PURPLE = (0x7E, 0x57, 0xC2)     # the lamp counter's pill
GLOW = (0xFF, 0xD5, 0x4F)       # the icon circles' yellow
BULB = (0xFF, 0xF8, 0xE1)
BASE = (0x9E, 0x9E, 0x9E)
BASE_DARK = (0x61, 0x61, 0x61)


def colour_at(x, y):
    """Colour of the point (x, y) in a unit square, origin top-left."""
    cx, cy = x - 0.5, y - 0.5
    r = math.hypot(cx, cy)
    colour = NIGHT
    if r < 0.40:
        colour = PURPLE
    # The glass: a circle with a narrowing neck towards the base.
    gx, gy = cx, cy + 0.06
    if math.hypot(gx, gy) < 0.20 or (0.06 < gy < 0.19 and abs(gx) < 0.11 - (gy - 0.06) * 0.35):
        colour = GLOW if math.hypot(gx + 0.05, gy + 0.05) > 0.11 else BULB
    # The screw base: three bands.
    if 0.13 <= cy + 0.0 <= 0.25 and abs(cx) < 0.075:
        band = int((cy - 0.13) / 0.04)
        colour = BASE if band % 2 == 0 else BASE_DARK
    if 0.25 < cy < 0.28 and abs(cx) < 0.04:
        colour = BASE_DARK
    return colour


def render(size, samples=4):
    rows = []
    for py in range(size):
        row = bytearray([0])  # filter type 0
        for px in range(size):
            acc = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    for i in range(3):
                        acc[i] += c[i]
            n = samples * samples
            row += bytes([round(a / n) for a in acc]) + b"\xff"
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
    os.makedirs(out, exist_ok=True)
    for size in (192, 512):
        with open(os.path.join(out, f"icon-{size}.png"), "wb") as f:
            f.write(png(size, render(size)))


if __name__ == "__main__":
    main()
