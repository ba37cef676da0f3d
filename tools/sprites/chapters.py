"""The home page's picture of each chapter: a floating island."""
from dataclasses import replace

from hub import pagoda, roof
from items import lantern
from motifs import *


def island(ground, rock, path):
    return [solid("M8 62 L14 75 23 78 29 88 39 87 49 97 59 88 68 89 76 78 85 76 92 62 Z", rock),
            line("M23 78 L25 73 M39 87 L37 80 M59 88 L61 81 M76 78 L74 74 M46 84 L52 85", dark(dark(rock))),
            solid("M6 60 L6 64 Q8 72 16 70 Q22 78 31 75 Q40 82 50 78 Q60 82 69 75 Q78 78 84 70 Q92 72 94 64 L94 60 Z",
                  dark(ground)),
            solid(oval(50, 60, 44, 14), ground),
            [patch(oval(x, y, size, size * 0.36), path) for x, y, size in ((45, 70.5, 6), (52, 66, 5), (48, 62, 4.2))]]


def stand(drawing, x, y, scale, turn=0, shadow=28):
    """Stands a drawing, whose foot is at y = 95 of its sheet, on the ground at (x, y)."""
    return [patch(oval(x, y, shadow * scale, shadow * scale / 4), INK, 0.16), put(put(drawing, y=5), x, y, scale, turn)]


def boulder(colour="#AEB6C4"):
    return [solid("M10 95 L16 62 42 44 74 52 90 78 88 95 Z", colour),
            patch("M20 63 L42 49 68 55 46 66 Z", light(colour))]


def tufts(colour, *places):
    return [line(f"M{x - 1.5} {y - 1.8} L{x} {y} {x + 0.2} {y - 2.4} M{x + 0.6} {y} L{x + 2} {y - 1.6}", colour, 0.7)
            for x, y in places]


def bamboo(colour):
    return [[solid(box(45.5, y, 9, 19, 3), colour) for y in (76, 58, 40, 22, 4)],
            [put(leaf(), x, y, 0.26, turn)
             for x, y, turn in ((62, 18, 60), (38, 34, -65), (63, 44, 80), (42, 2, -35), (58, 0, 35))]]


def gate(colour, tiles):
    return [pair(solid(box(68, 46, 9, 49), colour)), solid(box(18, 58, 64, 7), colour), put(roof(tiles), 50, 40, 0.96)]


def bamboo_grove():
    return [island("#8FD05A", "#B08050", PARCHMENT),
            [stand(bamboo(colour), *place, shadow=12)
             for colour, place in ( ("#5FB04A", (33, 52, 0.42, -3)), ("#5FB04A", (66, 52, 0.44, 2)),
                                   ("#A9D45E", (24, 57, 0.47, -6)), ("#A9D45E", (77, 57, 0.43, 6)),
                                   ("#7CC44E", (15, 62, 0.33, -9)), ("#7CC44E", (86, 62, 0.3, 10)))],
            stand(gate(RED, "#4F8F7A"), 50, 58, 0.38), stand(boulder(), 70, 68, 0.13),
            tufts("#4E9A3A", (28, 67), (35, 63), (61, 70))]


def peach_tree():
    return [solid("M40 95 Q48 74 38 52 L60 52 Q54 74 62 95 Z", DARK_WOOD),
            solid("M24 62 C0 62 0 32 20 30 20 4 52 0 60 14 80 4 94 24 86 36 104 46 92 68 74 62 Q50 74 24 62 Z",
                  "#FFB0C8"),
            [put(blossom("#FFF0F4"), x, y, 0.17) for x, y in ((32, 28), (66, 28), (48, 48), (20, 48), (78, 50))]]


def cottage():
    return [solid(box(20, 58, 60, 37), CREAM), solid(box(43, 70, 16, 25), DARK_WOOD), solid(oval(31, 76, 5.5), GOLD),
            solid(oval(70, 76, 5), GOLD), put(roof("#5F7FB8"), 50, 52)]


def peach_village():
    return [island("#B4DC6A", "#C08A5A", PARCHMENT), stand(peach_tree(), 66, 52, 0.44),
            stand(peach_tree(), 24, 57, 0.38), stand(cottage(), 48, 59, 0.42), stand(peach_tree(), 81, 65, 0.26),
            put(lantern(), 15, 50, 0.12),
            [patch(oval(x, y, 1.3, 0.7), "#FF8FB0")
             for x, y in ((30, 66), (35, 70), (62, 68), (68, 64), (66, 71), (15, 62))]]


def mesa(colour):
    return [solid("M24 95 L31 60 28 44 35 36 32 14 Q50 6 68 14 L66 38 72 48 69 62 78 95 Q50 100 24 95 Z", colour),
            line("M36 37 Q50 42 64 38 M32 61 Q50 67 67 62 M30 80 Q44 85 56 83", light(colour, 0.35), 3.5),
            solid(oval(50, 14, 18, 5), light(colour, 0.35))]


def cactus():
    return [rod("M28 44 L28 58 Q28 68 48 68 M72 32 L72 46 Q72 56 52 56", "#5FB04A", 12),
            solid(box(39, 16, 22, 79, 11), "#5FB04A"), put(blossom(), 52, 16, 0.22)]


def red_canyon():
    return [island("#F2B46A", "#B8502F", "#FFE0A8"), stand(mesa("#C4533A"), 51, 52, 0.2),
            stand(mesa("#E06A3C"), 27, 57, 0.54), stand(mesa("#E06A3C"), 74, 57, 0.48),
            solid("M36 24 Q52 33 66 26 L66 29 Q52 36 36 27 Z", "#E2A263"), line("M35 18 Q52 28 66 20", INK, 0.7),
            line("M42 21.5 L42 26 M49 23.3 L49 28 M56 23.3 L56 28 M62 22 L62 27", INK, 0.6),
            stand(cactus(), 72, 69, 0.22), stand(boulder("#D9764A"), 26, 68, 0.14)]


def peak(rock="#8FA8D8"):
    return [solid("M6 95 L28 48 34 50 50 8 66 44 72 42 94 95 Q50 102 6 95 Z", rock),
            solid("M50 8 L66 44 58 40 54 54 45 42 34 50 Z", "#F6FBFF")]


def pine():
    return [solid(box(44, 78, 12, 17), DARK_WOOD),
            [put([solid("M50 20 L86 72 Q50 84 14 72 Z", "#2F9478"),
                  solid("M50 20 L72 52 Q62 60 56 52 Q48 62 42 52 Q34 58 28 52 Z", "#F6FBFF")], 50, y, size)
             for y, size in ((56, 1), (32, 0.74))]]


def snowman():
    return [solid(oval(50, 72, 26, 23), "#F6FBFF"), solid(box(32, 46, 36, 10, 5), RED),
            solid(oval(50, 32, 19), "#F6FBFF"), pair(patch(oval(57, 29, 2.6), INK)),
            patch("M48 33 L62 38 48 40 Z", ORANGE)]


def snow_pass():
    return [island("#EEF7FF", "#7F98C8", "#B4D4F2"), stand(peak("#7690C8"), 68, 55, 0.44), stand(peak(), 40, 56, 0.56),
            stand(pine(), 17, 63, 0.28), stand(pine(), 82, 64, 0.3), stand(snowman(), 66, 70, 0.18),
            [put(snowflake(), x, y, 0.08) for x, y in ((20, 20), (60, 12), (86, 26))]]


def toadstool(colour):
    return [solid("M42 56 L58 56 63 95 37 95 Z", CREAM), solid(both("M50 18 C76 18 92 42 88 56 Q76 64 50 64"), colour),
            patch(oval(34, 38, 8) + oval(62, 32, 6) + oval(70, 50, 6), CREAM)]


def night_marsh():
    willow = [solid("M36 95 Q52 66 40 36 L58 36 Q62 70 66 95 Z", "#5F4A6E"),
              solid("M6 62 C0 -10 100 -10 94 62 Q86 66 82 48 Q76 72 66 46 Q50 54 36 44 Q28 72 20 48 Q14 66 6 62 Z",
                    "#6F5FC0"),
              line("M22 36 Q26 22 36 16 M76 36 Q74 24 64 16 M50 18 L50 34", "#A898F0")]
    return [glow(72, 22, 22, "#FFF2B8", 0.6),
            solid("M74 8 C52 10 54 38 76 37 Q84 36 87 29 C70 34 64 16 74 8 Z", "#FFF0A0"),
            island("#4F8F86", "#54487A", "#8FC0B0"), solid(oval(66, 61, 19, 6.5), "#5FD0E0"),
            patch(oval(72, 62, 5, 1.8), JADE), put(blossom(), 72, 60, 0.07),
            line("M54 60 L61 60 M59 63.5 L64 63.5", WHITE, 0.7), stand(willow, 33, 58, 0.48),
            stand(toadstool("#FF7AC0"), 20, 67, 0.18), stand(toadstool("#C078FF"), 29, 70, 0.11),
            stand(toadstool("#C078FF"), 82, 56, 0.2),
            [[glow(x, y, 3.5, "#D8FF7A"), patch(oval(x, y, 0.9), WHITE)]
             for x, y in ((62, 44), (70, 49), (90, 41), (9, 48), (50, 52))]]


def mountain_temple():
    return [glow(50, 33, 32, GOLD, 0.7), island("#E4D8B8", "#8C86A0", "#C0A878"), stand(peak("#A89CC0"), 23, 57, 0.34),
            stand(peak("#A89CC0"), 77, 57, 0.36), stand(pagoda("#FFB92E"), 50, 60, 0.58),
            pair(solid("M78 68 L78 53 69 53 69 51 80 51 80 68 Z", RED), put(lantern(), 71, 59, 0.13))]


CHAPTERS = [bamboo_grove, peach_village, red_canyon, snow_pass, night_marsh, mountain_temple]
# The home page looks for chapter N's picture in UIMain for the first five, then in UIMain_2, UIMain_3 ...
PICTURES_PER_FOLDER = 5


def folder(number):
    group = (number - 1) // PICTURES_PER_FOLDER + 1
    return "UIMain" if group == 1 else f"UIMain_{group}"


def sprites():
    for number, draw in enumerate(CHAPTERS, 1):
        scene = marks([draw(), put(cloud("#F6FBFF"), 17, 83, 0.26), put(cloud("#F6FBFF"), 83, 85, 0.2)])
        # These are shown far larger than an icon, so their outlines are finer.
        fine = [replace(mark, width=min(mark.width * 0.6, 0.8)) if mark.shaded or mark.width == OUTLINE else mark
                for mark in scene]
        yield f"{folder(number)}/zj{number}", 720, fine
