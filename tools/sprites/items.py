"""Currencies, the things of the bag, and the shop's chests."""
from faces import cat_head, tufka_head
from gear import PARTS, RANKS, weapon
from motifs import *

DIAMOND = "#4FD2FF"
SCROLL_COLOURS = [RED, ORANGE, JADE, SKY, VIOLET, "#F2789A"]


def coin():
    return [solid(oval(53, 53, 41), "#E8961E"), solid(oval(48, 48, 41), GOLD), line(oval(48, 48, 31), "#E8961E", 3),
            put(paw("#FFF0A8"), 49, 49, 0.56), put(paw("#D9821A"), 48, 47, 0.56), shine("M14 38 Q19 21 35 14", 3.5)]


def coin_stack(x, y, count):
    return [[solid(f"M{x - 15} {top} L{x - 15} {top + 6} C{x - 15} {top + 14} {x + 15} {top + 14} {x + 15} {top + 6} "
                   f"L{x + 15} {top} Z", "#F0A425"),
             solid(oval(x, top, 15, 6), GOLD), line(oval(x, top, 9, 3), "#E8961E", 1.4)]
            for top in range(y, y - 7 * count, -7)]


def sack():
    return [solid("M40 32 L30 12 Q42 16 50 10 Q58 16 70 12 L60 32 Z", RED),
            solid(both("M50 30 L60 30 C86 44 96 88 64 90 L50 90"), RED), solid(box(35, 27, 30, 8, 4), GOLD),
            shine("M24 60 Q26 49 34 43"), put(coin(), 50, 62, 0.4)]


def gold_pile():
    return [put(sack(), 46, 42, 0.9), coin_stack(80, 74, 4), coin_stack(20, 78, 2), put(coin(), 58, 80, 0.28)]


def diamond_pile():
    return [put(gem(DIAMOND), 50, 40, 0.72), put(gem("#7FE9E0"), 22, 66, 0.42, -24),
            put(gem("#86B4FF"), 79, 65, 0.44, 22), put(gem(DIAMOND), 50, 76, 0.38)]


def meat():
    knuckle = [solid(oval(43, 4, 7.5), CREAM), solid(oval(57, 4, 7.5), CREAM), solid(box(44, 6, 12, 26), CREAM),
               patch(box(44, 1, 12, 9), CREAM)]
    return put([around(knuckle, 2), solid(box(24, 22, 52, 56, 20), "#D9622F"), solid(oval(50, 27, 19, 8), "#FFB08C"),
                solid(box(44, 12, 12, 17, 4), CREAM), patch(box(45.2, 8, 9.6, 10), CREAM),
                line("M42 48 L58 46 M42 58 L60 56 M46 67 L58 66", "#9C3A22", 3), shine("M31 42 L31 58", 4)], turn=45)


def lantern():
    return [rod("M50 4 L50 14 M50 74 L50 84", GOLD, 2), solid("M46 82 L54 82 58 98 42 98 Z", GOLD),
            solid(box(35, 12, 30, 64, 3), GOLD), solid(oval(50, 44, 36, 26), RED), glow(50, 44, 22, GOLD),
            line(oval(50, 44, 22, 25.5) + oval(50, 44, 8, 25.5), "#A52B36", 1.6), shine("M21 40 Q23 31 31 27")]


def scroll(picture, colour):
    roller = [solid(box(8, 9, 84, 8, 4), DARK_WOOD), solid(box(16, 5, 68, 16, 5), colour), shine("M23 10 L48 10", 2.5)]
    return put([solid("M20 16 L80 16 Q77 50 80 84 L20 84 Q23 50 20 16 Z", PARCHMENT), roller, put(roller, y=124),
                fit(picture, 50)], turn=-7)


def book(colour=SKY):
    return put([solid(box(20, 14, 64, 78, 6), dark(colour)), solid("M22 76 L80 20 80 87 26 87 Q20 84 22 76 Z", CREAM),
                solid("M56 78 L66 78 66 98 61 93 56 98 Z", RED), solid(box(15, 7, 62, 73, 6), colour),
                line("M27 8 L27 79 M16 20 L27 20 M16 36 L27 36 M16 52 L27 52 M16 68 L27 68", CREAM, 2),
                line(box(15, 7, 62, 73, 6)), put(gold_star(), 52, 42, 0.42), shine("M34 14 L50 14", 2.5)], turn=-8)


def key(colour, metal):
    return put([solid("M52 70 L70 70 70 78 63 78 63 84 70 84 70 93 52 93 Z", metal),
                solid(box(44, 34, 12, 64, 5), metal), solid(box(39, 43, 22, 8, 4), metal),
                solid(both("M50 -4 C58 -4 62 2 62 7 C78 6 78 32 62 31 Q60 42 50 42"), metal),
                bead(50, 19, 10.5, colour), shine("M48 57 L48 84", 2)], turn=45)


def fragment(head, colour):
    piece = ("M16 22 L38 22 C28 2 66 2 56 22 L80 22 80 44 C100 34 100 72 80 62 L80 88 16 88 16 64 C28 68 28 42 16 46 Z")
    return put([solid(piece, colour), shine("M20 38 L20 27 32 27", 2.5), put(head, 51, 59, 0.6)], turn=-8)


def chest_body(colour, metal):
    return [solid("M12 54 L88 54 85 88 15 88 Z", colour), line("M15 66 L85 66 M15 76 L85 76", dark(dark(colour)), 1.2),
            pair(solid("M72 54 L82 54 80 88 70 88 Z", metal), patch(oval(76.3, 66, 1.4) + oval(75.7, 76, 1.4), INK),
                 solid(box(68, 82, 20, 10, 3), metal)), solid(box(9, 51, 82, 8, 3), metal)]


def chest(colour, metal, emblem):
    return [chest_body(colour, metal), solid(both("M50 17 L70 17 Q90 19 89 50 L50 50"), colour),
            line("M15 30 L85 30", dark(dark(colour)), 1.2),
            pair(solid("M62 16 L72 16 Q83 24 82 50 L72 50 Q72 26 62 16 Z", metal)),
            shine("M39 23 L52 23 M14 46.5 L30 46.5", 2), solid(box(8, 44, 84, 8, 3), metal),
            solid(oval(50, 53, 16), metal), patch(oval(50, 53, 12.5), dark(dark(colour))),
            put(fit(emblem), 50, 53, 0.25)]


def open_chest(colour, metal, treasure):
    return [solid(both("M50 8 L76 8 Q90 10 88 26 L84 52 50 52"), metal),
            solid(both("M50 15 L74 15 Q82 16 81 26 L78 52 50 52"), dark(dark(colour))), glow(50, 44, 40, "#FFF2A0"),
            treasure, chest_body(colour, metal), solid(both("M50 51 L61 51 61 64 Q58 72 50 73"), metal),
            patch(oval(50, 60, 3) + "M49 60 L51 60 52.5 68 47.5 68 Z", INK), sparkle(22, 24, 7), sparkle(79, 30, 5)]


def hoard(thing):
    return [put(fit(thing), 30, 45, 0.34, -18), put(fit(thing), 70, 45, 0.34, 22), put(fit(thing), 50, 37, 0.44)]


def sprites():
    yield "UICommon/gold", 128, icon(coin(), 86)
    yield "UICommon/diamond", 128, icon(gem(DIAMOND))
    yield "UICommon/energy", 128, icon(meat())
    yield "UICommon/activity", 128, icon(lantern())
    yield "UICommon/gold_pile", 256, icon(gold_pile())
    yield "UICommon/diamond_pile", 256, icon(diamond_pile())
    yield "UICommon/book", 128, icon(book())
    yield "UICommon/talentbook", 128, icon(book())
    yield "UICommon/piece_tufka", 128, icon(fragment(tufka_head(), SKY))
    yield "UICommon/piece_cat", 128, icon(fragment(cat_head(), JADE))
    for (part, draw), colour in zip(PARTS.items(), SCROLL_COLOURS):
        yield f"UICommon/scroll_{part.lower()}", 128, icon(scroll(draw(RANKS[2]._replace(body=light(colour, 0.2))),
                                                                  colour))

    small_scroll = scroll(gold_star(), RED)
    arms = [put(weapon(RANKS[3]), 66, 36, 0.42), put(fit(PARTS["Hat"](RANKS[5])), 38, 38, 0.44)]
    chests = [("equip", RED, GOLD, weapon(RANKS[3]), arms),
              ("scroll", JADE, "#F5B878", small_scroll, hoard(small_scroll)),
              ("book", "#4A7FE0", STEEL, gold_star(), hoard(book()))]
    for number, (name, colour, metal, emblem, treasure) in enumerate(chests, 1):
        yield f"UICommon/key_{name}", 128, icon(key(colour, metal), 86)
        yield f"UIShop/bxgc{number}", 360, sticker(chest(colour, metal, emblem), 2)
        yield f"UIShop/bxgo{number}", 360, sticker(open_chest(colour, metal, treasure), 2)
    yield "UIMain/award", 144, sticker(chest(WOOD, GOLD, paw(GOLD)))
