"""Small pictures that turn up in many sprites. Each fills most of its sheet."""
from pen import *

HEART = both("M50 30 C58 10 90 12 90 40 90 62 66 76 50 89")
SHIELD = both("M50 8 Q66 20 85 19 C88 56 78 80 50 94")


def paw(colour):
    return [patch(both("M50 48 C62 48 66 58 72 66 78 78 68 86 58 82 Q54 80 50 80"), colour),
            pair(put(patch(oval(50, 50, 9, 12), colour), 61, 29, turn=12),
                 put(patch(oval(50, 50, 8, 11), colour), 80, 47, turn=32))]


def bead(x, y, radius, colour):
    return [solid(oval(x, y, radius), colour),
            patch(oval(x - radius * 0.3, y - radius * 0.35, radius * 0.28), WHITE, 0.9)]


def gem(colour):
    body = both("M50 18 L74 18 93 42 50 90")
    return [solid(body, colour), patch("M26 18 L36 42 7 42 Z M50 18 L64 42 36 42 Z", light(colour, 0.7)),
            patch("M26 18 L50 18 36 42 Z M50 18 L74 18 64 42 Z M36 42 L64 42 50 90 Z", light(colour, 0.3)),
            patch("M64 42 L93 42 50 90 Z", dark(colour)), line(body), sparkle(30, 32, 11)]


def heart(colour=RED):
    return [solid(HEART, colour), shine("M20 38 Q21 27 32 26", 5)]


def gold_star(colour=GOLD):
    facets = [patch(polygon([(50, 53), polar(50, 53, 43, 72 * i), polar(50, 53, 23, 72 * i + 36)]), dark(colour), 0.45)
              for i in range(5)]
    return [solid(star(50, 53, 46, 25), colour), facets, shine("M48 22 L42 36 26 40", 3.5)]


def burst(colour, core, tips=9):
    return [solid(star(50, 50, 46, 28, tips), colour), put(patch(star(50, 50, 29, 17, tips), core), turn=180 / tips)]


def flame(colour="#FF6A2B", core=GOLD):
    body = ("M52 4 C54 20 68 24 72 40 Q78 36 79 28 C94 52 88 92 50 93 C16 93 8 62 22 40 Q25 48 31 50 "
            "C26 30 38 14 52 4 Z")
    return [solid(body, colour),
            patch("M51 34 C54 48 72 56 70 72 68 92 32 92 30 72 Q30 64 35 58 L41 66 Q40 46 51 34 Z", core),
            patch("M50 62 C54 70 60 73 59 79 57 89 43 89 41 79 Q41 71 50 62 Z", CREAM)]


def snowflake(colour="#BDF0FF"):
    arm = "M50 50 L50 9 M38 17 L50 28 62 17"
    return [around(line(arm, INK, 8 + 2 * OUTLINE), 6), around(line(arm, colour, 8), 6),
            around(line(arm, WHITE, 2.5), 6), solid(star(50, 50, 15, 13, 3), "#5CCBF5"), sparkle(48, 48, 8)]


def bolt(colour="#FFE14A"):
    return [solid("M44 5 L76 5 60 36 82 36 32 96 44 56 19 56 Z", colour), shine("M48 12 L31 49")]


def drop(colour):
    return [solid(both("M50 5 C58 24 83 42 83 63 83 82 67 94 50 94"), colour), shine("M27 60 Q28 50 36 40", 4.5)]


def skull(colour=CREAM, hollow=INK):
    return [patch(both("M50 14 C74 14 86 28 86 46 Q86 62 71 67 L71 80 Q71 86 64 86 L50 86"), colour),
            pair(patch(oval(65, 48, 10, 11), hollow), line("M57 76 L57 86", hollow, 4)),
            patch("M50 58 L56 68 44 68 Z", hollow)]


def leaf(colour=LEAF):
    return [solid("M50 92 C18 68 26 32 50 8 74 32 82 68 50 92 Z", colour), line("M50 82 L50 34", dark(dark(colour)), 4)]


def blossom(colour=PINK):
    return [around(solid("M50 50 C22 34 34 8 50 10 66 8 78 34 50 50 Z", colour), 5), patch(oval(50, 50, 11), GOLD)]


def cloud(colour=CREAM):
    return [solid("M24 72 C2 72 2 44 24 44 24 18 58 14 66 36 80 30 90 42 86 51 100 56 96 72 80 72 Z", colour),
            shine("M32 42 Q35 30 46 29")]


def arrow(colour):
    """Points up."""
    return [solid(both("M50 7 Q53 7 56 11 L86 46 Q90 54 81 54 L68 54 68 86 Q68 92 62 92 L50 92"), colour),
            shine("M48 19 L26 45", 4)]


def rays(colour, reach=48, count=12, opacity=0.35):
    return around(patch(polygon([(50, 50), polar(50, 50, reach, -90 / count), polar(50, 50, reach, 90 / count)]),
                        colour, opacity), count)


def medallion(picture, colour, rim=GOLD, size=66):
    """The picture on a round plate of the colour."""
    return [sticker(solid(oval(50, 50, 46), rim)), solid(oval(50, 50, 39.5), colour), rays(light(colour), 38, 10, 0.25),
            glow(50, 50, 36, light(colour), 0.7), shine("M11 33 Q18 17 34 10.5", 2.2), sticker(fit(picture, size), 2.2)]
