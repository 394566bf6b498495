#!/usr/bin/env python3
"""Draws the sample pictures anew, beside this script. NAME.txt gets the true shape of each object
of NAME.tif, a line each, in the order in which plughost numbers them."""
import math
import pathlib
import random
import struct
import zlib

CELL = 56
BACKGROUND = 24


def make_shape(kind, rng):
    """A function that gives the distance of a point from the outline, negative inside."""
    if kind == "disc":
        radius = rng.uniform(9, 17)
        return lambda x, y: math.hypot(x, y) - radius
    if kind == "ring":
        radius = rng.uniform(11, 18)
        return lambda x, y: abs(math.hypot(x, y) - radius) - radius * 0.16
    half, angle = rng.uniform(13, 19), rng.uniform(0, math.pi)
    c, s = math.cos(angle), math.sin(angle)
    return lambda x, y: math.hypot(max(abs(x * c + y * s) - half, 0), y * c - x * s) - half * 0.22


def tiff(width, height, pixels):
    data = zlib.compress(bytes(pixels), 9)
    padded = data + bytes(len(data) % 2)
    tags = {256: width, 257: height, 258: 8, 259: 8, 262: 1, 273: 8, 278: height, 279: len(data)}
    directory = b"".join(struct.pack("<HHII", tag, 3, 1, value) for tag, value in tags.items())
    return b"II*\0" + struct.pack("<I", 8 + len(padded)) + padded + struct.pack("<H", len(tags)) + directory + bytes(4)


def draw(name, columns, rows, seed):
    rng = random.Random(seed)
    width, height = columns * CELL, rows * CELL
    pixels = bytearray([BACKGROUND]) * (width * height)
    kinds = ["disc", "rod", "ring"] * (columns * rows // 3)
    rng.shuffle(kinds)
    first_pixels = {}
    for cell, kind in enumerate(kinds):
        distance, grey = make_shape(kind, rng), rng.randint(200, 250)
        centre_x, centre_y = (CELL / 2 + rng.uniform(-3, 3) for _ in range(2))
        for y in range(CELL):
            for x in range(CELL):
                cover = min(max(0.5 - distance(x - centre_x, y - centre_y), 0), 1)
                index = (cell // columns * CELL + y) * width + cell % columns * CELL + x
                pixels[index] = round(BACKGROUND + cover * (grey - BACKGROUND))
                if pixels[index] > 127:
                    first_pixels.setdefault(cell, index)

    path = pathlib.Path(__file__).with_name(name)
    path.with_suffix(".tif").write_bytes(tiff(width, height, pixels))
    path.with_suffix(".txt").write_text("".join(kinds[c] + "\n" for c in sorted(first_pixels, key=first_pixels.get)))


draw("first", 6, 4, seed=1)
draw("second", 10, 6, seed=2)
