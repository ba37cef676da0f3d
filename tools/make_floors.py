#!/usr/bin/env python3
"""Draws the chapters' floors and the emblems of their glades into content/Textures. See docs/content/levels.md."""

import itertools
import math
import random

from tables import CONTENT

SIZE = 512
MIDDLE = SIZE // 2


def path(d, fill="none", stroke=None, width=0):
    pen = f' stroke="{stroke}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{pen}/>'


def line(d, colour, width):
    return path(d, stroke=colour, width=width)


def disc(radius, fill, x=0, y=0):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}"/>'


def placed(drawing, x, y, turn=0, scale=1):
    return f'<g transform="translate({x:.0f} {y:.0f}) rotate({turn:.0f}) scale({scale:.2f})">{drawing}</g>'


def wheel(drawing, spokes, turn=0):
    return "".join(f'<g transform="rotate({turn + 360 * i / spokes:g})">{drawing}</g>' for i in range(spokes))


def strewn(drawing, across, scales=(0.7, 1.2), turn=180, reach=20):
    """One copy somewhere in each of across x across cells. What comes within `reach` of an edge wraps round."""
    for column, row in itertools.product(range(across), repeat=2):
        x, y = ((cell + random.random()) * SIZE / across for cell in (column, row))
        pose = random.uniform(-turn, turn), random.uniform(*scales)
        for dx, dy in itertools.product((-SIZE, 0, SIZE), repeat=2):
            if max(abs(x + dx - MIDDLE), abs(y + dy - MIDDLE)) < MIDDLE + reach:
                yield placed(drawing, x + dx, y + dy, *pose)


def patches(*colours):
    for colour in colours:
        yield from strewn(path("M-60 0C-62-30-20-44 10-34S66-30 62 4 20 40-8 34-58 30-60 0z", colour), 2, reach=90)


def ground(colour):
    return f'<rect width="{SIZE}" height="{SIZE}" fill="{colour}"/>'


PETAL = "M0 8C-8 2-7-6-2-8L0-5 2-8C7-6 8 2 0 8z"
TUFT = "M-8 5L-11-5-4 1 0-10 4 1 11-5 8 5z"


def meadow():
    return [ground("#A9BE72"), *patches("#A0B86E", "#B4C479"), *strewn(path(TUFT, "#8EAB62"), 3, turn=0),
            *strewn(path(PETAL, "#F7B5C8"), 5, (0.6, 1)), *strewn(path(PETAL, "#FFDDE4"), 4, (0.6, 0.9))]


def sand():
    crack = line("M-42 6L-18-2-4 8 16 0 40 8M-18-2L-14-22M-4 8L-8 26M16 0L26-16", "#A88C74", 2.5)
    pebble = disc(6, "#A4826C", y=2) + disc(5.5, "#D8906C")
    return [ground("#C4AC8E"), *patches("#BEA488", "#CAB494"), *strewn(crack, 3, reach=60),
            *strewn(pebble, 3, (0.5, 1), 0)]


def snow():
    drift = path("M-44 6Q-20-14 2-4T44 2Q22 14 0 6T-44 6z", "#DFEBF6")
    glint = path("M0-7L2-2 7 0 2 2 0 7-2 2-7 0-2-2z", "#FFFFFF")
    return [ground("#C6D8EC"), *patches("#BCD0E8", "#CFDFF0"), *strewn(drift, 3, turn=12, reach=60),
            *strewn(glint, 4, turn=0)]


def moss():
    pool = "M-34 0C-36-16-12-20 4-16S38-16 35 2 10 20-6 16-32 14-34 0z"
    puddle = path(pool, "#4C86A0", "#3C6C6E", 5) + line("M-16-4h16M2 5h14", "#7DB8C8", 2.5)
    return [ground("#4A7F78"), *patches("#457773", "#52887A"), *strewn(puddle, 2, (0.6, 1.1), 15, 50),
            *strewn(path(TUFT, "#396A68"), 4, turn=0), *strewn(disc(2.5, "#9FE0B0"), 4)]


def flagstones():
    shades = "#B9B2B4", "#B2ACB2", "#C0B8B6", "#B5B0B8"
    slabs = []
    for row in range(8):
        fills = random.choices(shades, k=4)
        slabs += [f'<rect x="{128 * i - 64 * (row % 2) + 2}" y="{64 * row + 2}" width="124" height="60" rx="7" '
                  f'fill="{fills[i % 4]}"/>' for i in range(4 + row % 2)]
    leaf = path("M0 9L-1 2-9-3Q0-12 9-3L1 2z", "#F2C648")
    return [ground("#9C96A4"), *slabs, *strewn(leaf, 3)]


def raked_gravel():
    furrows = [disc(radius - inset, colour) for radius in range(232, 40, -28)
               for inset, colour in ((0, "#B4B598"), (7, "#CFCDB0"))]
    leaf = path("M0 0Q-24-44 0-112Q24-44 0 0z", "#7FA862")
    return [disc(256, "#8E9C7E"), *furrows, *(placed(leaf, 0, 50, turn) for turn in (-48, 0, 48))]


def blossom():
    petal = path("M0 0C-96-70-84-176-26-198L0-172 26-198C84-176 96-70 0 0z", "#E4CCCE", "#F4E8E4", 7)
    stamen = line("M0-30V-84", "#F4E8E4", 5) + disc(8, "#F2D27A", y=-88)
    return [disc(256, "#A89880"), wheel(path("M-22-248h44l-3 28h-38z", "#D8C8A8"), 30), disc(214, "#C8B89C"),
            wheel(petal, 5), wheel(stamen, 10), disc(32, "#F2D27A")]


def sun():
    turns = (step * 0.3 for step in range(56))
    spiral = "M" + "L".join(f"{5.4 * t * math.cos(t):.0f} {5.4 * t * math.sin(t):.0f}" for t in turns)
    return [disc(256, "#9C7864"), disc(244, "#D4C0A4"), wheel(line("M-28-212L0-232 28-212", "#5FA39A", 9), 24),
            disc(196, "#B49478"), wheel(path("M-26-122L0-186 26-122z", "#DCCCB0"), 12), disc(112, "#DCCCB0"),
            line(spiral, "#9C7864", 13)]


def frozen_pond():
    arm = line("M0 0V-190M-36-166L0-134 36-166M-48-116L0-76 48-116", "#C4EAF6", 11)
    return [disc(256, "#E6F0F8"), disc(240, "#74AED6"), disc(228, "#88C2E2"), wheel(disc(22, "#E6F0F8", y=-250), 21),
            line("M-196-50L-70-186M-190-14L-130-80M90 180L190 66", "#A2D4EC", 12), wheel(arm, 6), disc(26, "#C4EAF6")]


def lily_pad():
    pad = path("M0 0L44-200A205 205 0 1 1-24-204z", "#62A070", "#86C088", 10)
    vein = line("M0 24V176M-24 140L0 108 24 140", "#7AB580", 6)
    return [disc(256, "#3C6C6E"), disc(246, "#4C86A0"), wheel(line("M-30-226Q0-232 30-226", "#7DB8C8", 4), 9),
            pad, wheel(vein, 7), disc(14, "#86C088")]


def trigrams():
    ink, ivory = "#6C6888", "#E6DCC4"
    bars = [placed("".join(line(f"M-40 {y}h80" if sign >> bit & 1 else f"M-40 {y}h26M14 {y}h26", ink, 13)
                           for bit, y in enumerate((-150, -174, -198))), 0, 0, 45 * sign) for sign in range(8)]
    fish = path("M0-112A112 112 0 0 1 0 112A56 56 0 0 1 0 0A56 56 0 0 0 0-112z", ink)
    return [disc(256, "#8C86A0"), disc(246, "#DDB65A"), disc(232, "#CFC4B0"), *bars, disc(124, "#DDB65A"),
            disc(112, ivory), fish, disc(16, ink, y=-56), disc(16, ivory, y=56)]


def save(folder, drawing, shapes):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024" viewBox="0 0 {SIZE} {SIZE}">'
    file = CONTENT / "Textures" / folder / f"{drawing.__name__}.svg"
    file.parent.mkdir(exist_ok=True)
    file.write_text("\n".join([head, "<!-- Drawn by tools/make_floors.py. -->", *shapes, "</svg>\n"]), encoding="utf-8")


def main():
    for floor in meadow, sand, snow, moss, flagstones:
        random.seed(floor.__name__)
        save("Floors", floor, floor())
    for emblem in raked_gravel, blossom, sun, frozen_pond, lily_pad, trigrams:
        save("Emblems", emblem, [placed("\n".join(emblem()), MIDDLE, MIDDLE)])


if __name__ == "__main__":
    main()
