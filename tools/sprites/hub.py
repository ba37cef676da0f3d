"""The hub's five tabs and the entries of its home page."""
from faces import tufka
from gear import RANKS, clothes
from items import coin, sack
from motifs import *
from symbols import hourglass, tick


def roof(colour):
    """Upturned eaves from y = 30 to 62."""
    return [solid(both("M50 32 L68 32 Q76 50 96 48 Q92 62 78 62 L50 62"), colour),
            pair(line("M56 38 L58 58 M65 38 Q68 52 74 58", dark(dark(colour)), 1.6)),
            solid(box(27, 27, 46, 8, 4), GOLD)]


def pagoda(tiles):
    return [solid(box(23, 60, 54, 30), CREAM), pair(solid(box(69, 60, 8, 30, 1), RED)),
            solid("M39 90 L39 78 C39 65 61 65 61 78 L61 90 Z", DARK_WOOD), solid(box(15, 88, 70, 8, 3), "#B9C0CC"),
            put(roof(tiles), 50, 56, 0.94), solid(box(36, 24, 28, 14), CREAM),
            patch(box(42, 28, 6, 8, 1) + box(52, 28, 6, 8, 1), DARK_WOOD), bead(50, 5, 4, GOLD),
            put(roof(tiles), 50, 21, 0.62)]


def stall():
    stripes = [solid(f"M{20 + 12 * i} 12 L{32 + 12 * i} 12 {23 + 18 * i} 38 "
                     f"C{23 + 18 * i} 52 {5 + 18 * i} 52 {5 + 18 * i} 38 Z",
                     CREAM if i % 2 else RED)
               for i in range(5)]
    return [solid(box(17, 36, 66, 36), "#6B4426"), pair(solid(box(78, 36, 7, 36), WOOD)),
            put(gem("#4FD2FF"), 65, 60, 0.26), put(sack(), 36, 59, 0.3), solid(box(14, 70, 72, 23, 3), WOOD),
            solid(box(9, 67, 82, 8, 4), "#E2A263"), put(coin(), 50, 82, 0.24), stripes,
            solid(box(16, 7, 68, 8, 4), GOLD)]


def open_book():
    return [solid(both("M50 54 L95 50 95 88 Q66 84 58 93 L50 93"), SKY),
            pair(solid("M50 52 Q66 38 89 44 L89 80 Q66 75 50 87 Z", CREAM),
                 line("M58 64 Q68 57 81 58 M58 73 Q68 66 81 68", WOOD)),
            put(gold_star(), 50, 28, 0.56), sparkle(18, 24, 8, GOLD), sparkle(82, 20, 7, GOLD)]


def task_board():
    return put([solid(box(14, 12, 72, 82, 8), WOOD), solid(box(21, 20, 58, 67, 3), CREAM),
                solid(box(35, 5, 30, 17, 6), RED),
                [[line(f"M47 {y} L71 {y}", WOOD, 4), put(tick(), 34, y - 1, 0.2)] for y in (37, 55)],
                line("M47 73 L64 73", WOOD, 4), line(box(28, 68, 10, 10), DARK_WOOD)], turn=-6)


def calendar():
    return put([solid(box(10, 16, 80, 76, 10), CREAM),
                solid("M10 38 L10 26 Q10 16 20 16 L80 16 Q90 16 90 26 L90 38 Z", RED),
                pair(solid(box(64, 6, 9, 21, 4.5), GOLD)), put(paw(ORANGE), 50, 65, 0.56), put(tick(), 80, 80, 0.38)],
               turn=5)


def idle():
    return [put(hourglass(), 40, 48, 1, -8), put(sack(), 72, 70, 0.6)]


def cog():
    teeth = [polar(50, 50, radius, 45 * i + angle) for i in range(8)
             for radius, angle in ((34, -15), (45, -9), (45, 9), (34, 15))]
    return [solid(polygon(teeth), "#B8C8DC"), solid(oval(50, 50, 21), GOLD), put(paw("#B86A14"), scale=0.34),
            shine("M23 44 Q25 32 35 26")]


def gift():
    return [pair(solid("M50 30 C58 2 86 8 76 24 Q70 31 50 30 Z", GOLD)), solid(box(17, 44, 66, 48, 5), RED),
            solid(box(11, 30, 78, 18, 5), RED), solid(box(42, 30, 16, 62), GOLD), shine("M18 37 L32 37")]


def sprites():
    pictures = {"tab_role": tufka(), "tab_equip": clothes(RANKS[3]), "tab_talent": open_book(), "tab_shop": stall(),
                "tab_main": pagoda("#E8654A"), "task": task_board(), "signin": calendar(), "idle": idle(),
                "settings": cog(), "popularize": gift()}
    for name, picture in pictures.items():
        yield f"UIMain/{name}", 144, icon(picture)
