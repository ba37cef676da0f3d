"""Equipment: one drawing for each part, which gains ornaments from rank to rank, and the frames of the qualities."""
from collections import namedtuple

from motifs import *

Rank = namedtuple("Rank", "number body trim cloth jewel")
RANKS = [Rank(1, "#A9D45E", "#E9CF8B", "#6FA84A", LEAF),  # bamboo
         Rank(2, "#E2A263", "#FFE0B0", "#F2789A", PINK),  # peach wood
         Rank(3, "#E8703F", "#FFC880", "#9C3A32", "#38D6C0"),  # red copper
         Rank(4, "#D5ECFA", "#7DBDF0", "#3F73C8", "#5CE1FF"),  # frost silver
         Rank(5, "#8467D8", "#D7D2F2", "#41357E", "#8CFF7A"),  # night violet
         Rank(6, "#FFD040", "#FFF2B8", "#D8343F", "#FF4D5E")]  # temple gold
QUALITIES = ["#A9B0BC", "#5CC468", "#4AA8F0", "#A862E8", "#FF9A2E", "#EE4B50"]


def since(rank, first, *drawing):
    return drawing if rank.number >= first else []


def crest(rank, x, y, size):
    """What a piece wears as its badge: a leaf, a blossom, then ever finer jewels."""
    picture = [put(leaf(), turn=35), blossom(), bead(50, 50, 32, rank.jewel), gem(rank.jewel),
               [solid(star(50, 50, 56, 30, 4), rank.trim), bead(50, 50, 25, rank.jewel)],
               [solid(star(50, 50, 56, 40, 8), rank.trim), bead(50, 50, 30, rank.jewel)]][rank.number - 1]
    return put(picture, x, y, size / 100)


def wing(rank):
    return solid("M50 60 C54 40 70 30 90 22 Q90 38 80 42 L86 45 Q82 55 72 55 L75 60 Q64 68 50 60 Z", rank.trim)


def sword(rank):
    """Upright."""
    blade = both(["M50 -6 Q60 -2 60 10 L59 64 50 64", "M50 -8 L62 6 60 64 50 64", "M50 -10 L66 8 61 64 50 64",
                  "M50 -14 L65 6 62 30 67 36 61 44 61 64 50 64",
                  "M50 -14 Q58 0 68 6 Q60 16 67 26 Q59 36 66 46 Q60 54 61 64 L50 64",
                  "M50 -16 L69 6 Q63 24 64 38 L71 44 62 52 62 64 50 64"][rank.number - 1])
    guard = both("M50 61 L68 61 Q73 66 68 71 L50 71" if rank.number < 3 else
                 "M50 59 Q66 63 76 53 Q82 68 64 72 L50 74")
    knots = line("M41 14 Q50 18 59 14 M41 31 Q50 35 59 31 M42 48 Q50 52 58 48", dark(dark(rank.body)))
    return [since(rank, 2, solid("M50 94 Q64 90 74 80 Q80 88 78 98 Q62 103 50 94 Z", rank.cloth)),
            since(rank, 5, pair(put(wing(rank), 54, 56, 0.8))),
            solid(box(45, 68, 10, 24), rank.cloth), line("M45 78 L55 75 M45 85 L55 82", INK, 1.4),
            bead(50, 94, 6.5, rank.trim), solid(blade, rank.body),
            knots if rank.number == 1 else [patch("M50 -4 L59 8 58 62 50 62 Z", dark(rank.body), 0.7),
                                            since(rank, 4, line("M50 14 L50 54", rank.jewel, 3.5))],
            shine("M44 8 L44.5 40", 2.5), solid(guard, rank.trim), crest(rank, 50, 66, 19)]


def weapon(rank):
    return put(sword(rank), turn=45)


def straw_hat(rank):
    straw = mix(rank.trim, GOLD, 0.25) if rank.number == 1 else rank.body
    return [rod("M30 60 Q34 82 50 84 Q66 82 70 60", rank.cloth, 2.5), pair(solid("M50 84 L62 88 56 96 Z", rank.cloth)),
            bead(50, 84, 3.5, rank.cloth), solid(both("M50 16 Q68 40 96 56 Q84 70 50 71"), straw),
            line("M44 32 L24 63 M48 36 L41 67 M53 36 L60 67 M57 32 L77 63", dark(dark(straw)), 1.4),
            solid("M34 34 Q50 41 66 34 L73 41 Q50 51 27 41 Z", rank.cloth), bead(50, 17, 4.5, rank.cloth),
            shine("M15 55 L25 48"), crest(rank, 68, 42, 28)]


def hat(rank):
    if rank.number < 3:
        return straw_hat(rank)
    horn = solid("M66 46 Q92 42 88 10 Q80 30 62 32 Z", rank.trim)
    return [solid("M48 26 C38 8 58 -2 74 6 Q66 8 66 14 Q58 14 54 26 Z", rank.cloth),
            since(rank, 4, pair(horn if rank.number == 5 else put(wing(rank), 68, 38, 0.7, -14))),
            solid(box(26, 54, 48, 28, 8), dark(dark(rank.cloth))),
            pair(solid("M66 56 L82 56 Q84 74 90 84 Q78 94 64 88 Q68 72 66 56 Z", rank.body),
                 line("M68 71 L84 69 M67 80 L86 77", INK, 1.4)),
            solid(box(44, 19, 12, 10), rank.trim), solid(both("M50 24 C70 24 81 38 81 58 L50 58"), rank.body),
            shine("M27 44 Q30 34 39 31"), since(rank, 6, solid(both("M50 26 L57 42 68 35 68 54 50 54"), rank.cloth)),
            solid(both("M50 52 L82 52 Q86 57 82 62 L60 62 50 69"), rank.trim), crest(rank, 50, 53, 23)]


def clothes(rank):
    armoured = rank.number >= 3
    return [since(rank, 5, solid(both("M50 14 L74 18 Q92 50 95 88 Q72 82 50 88"), rank.cloth)),
            pair(solid("M66 18 Q84 24 93 50 L77 58 68 42 Z", rank.cloth if armoured else rank.body),
                 solid("M91 45 L95 53 78 61 74 53 Z", rank.trim)),
            solid(both("M50 15 L62 14 72 20 Q72 44 70 62 L78 88 Q64 94 50 93"), rank.body),
            solid("M39 14 L61 14 50 34 Z", dark(dark(rank.cloth))),
            [solid("M34 16 L41 12 54 32 49 39 Z", rank.trim), solid("M66 16 L59 12 36 52 42 58 Z", rank.trim),
             line("M50 70 L48 92")] if not armoured
            else [pair(line("M50 78 L74 77 M50 86 L76 84 M61 70 L64 91", dark(dark(rank.body)), 1.6)),
                  solid(both("M50 27 L60 11 67 15 Q62 30 50 35"), rank.trim), solid(oval(50, 47, 12), rank.trim)],
            since(rank, 5, pair(solid("M74 20 L90 4 86 28 Z", rank.trim))),
            since(rank, 4,
                  pair(solid("M66 18 C80 10 94 24 93 38 Q76 40 66 18 Z", rank.body),
                       line("M72 25 Q80 34 91 33", rank.trim))),
            shine("M33 30 L33 42"), solid(box(27, 60, 46, 10, 3), rank.cloth), crest(rank, 50, 47, 19) if armoured
            else [solid("M50 66 L62 84 68 78 Z", rank.cloth), crest(rank, 50, 65, 22)]]


def fist(colour):
    return [solid("M26 34 L78 34 Q82 58 68 70 L36 70 Q24 58 26 34 Z", colour),
            [solid(box(x, y, 14, 44 - y, 7), colour) for x, y in ((67, 19), (53.5, 14), (40, 12), (26.5, 15))],
            solid("M27 36 C12 38 16 60 34 62 Q44 62 44 55 L52 54 Q60 48 52 42 L34 42 Z", colour),
            shine("M31 21 L31 28 M45 18 L45 26 M23 47 Q24 43 28 43", 2.5)]


def glove(rank):
    claws = [solid(f"M{x - 4} {y + 4} L{x} {y - 5 * (rank.number - 3)} {x + 4} {y + 4} Z", rank.trim)
             for x, y in ((33.5, 15), (47, 12), (60.5, 14), (74, 19))]
    return put([since(rank, 4, claws), since(rank, 5, put(wing(rank), 68, 74, 0.7)), fist(rank.body),
                since(rank, 3, [patch(oval(x, 35, 2.4), rank.trim) for x in (33.5, 47, 60.5, 74)]),
                solid("M32 68 L72 68 78 92 Q52 100 26 92 Z", rank.cloth), solid(box(29, 64, 46, 8, 4), rank.trim),
                since(rank, 3, line("M29 89 Q52 96 75 89", rank.trim, 2.5)), crest(rank, 52, 81, 22)], turn=14)


def shoes(rank):
    toe = "Q78 58 86 64 Q92 62 93 54 Q100 72 88 82" if rank.number >= 3 else "C76 58 92 62 90 82"
    return [since(rank, 4, put(flip(wing(rank)), 30, 46, 0.75 + 0.08 * (rank.number - 4))),
            solid(f"M25 20 L60 20 Q56 44 60 55 {toe} L22 82 Q18 66 26 56 Z", rank.body),
            since(rank, 3, solid("M68 58 Q60 68 64 82 L56 82 Q52 66 60 55 Z", rank.trim)),
            line("M27 38 L57 46 M57 36 L27 48 M27 50 L58 55" if rank.number < 3 else "M27 54 Q42 60 58 52", rank.cloth,
                 3.5),
            solid(box(18, 79, 74, 10, 5), rank.trim), solid(box(20, 12, 45, 16, 6), rank.cloth),
            since(rank, 5, solid("M20 15 L24 3 33 11 42 0 52 11 61 3 65 15 Z", rank.trim)),
            shine("M71 64 Q77 65 80 68 M26 18 L36 18", 2.5), crest(rank, 40, 66 if rank.number < 3 else 41, 22)]


def ring(rank):
    band = oval(50, 64, 24, 23)
    return put([since(rank, 4, pair(put(wing(rank), 56, 34, 0.55 + 0.1 * (rank.number - 3)))), rod(band, rank.body, 10),
                line("M71 68 Q67 84 50 85.5", dark(rank.body), 5), shine("M26 60 Q25 70 31 78", 2.5),
                since(rank, 3, [patch(oval(*polar(50, 64, 23.5, angle), 2), rank.trim) for angle in (100, 140, 180)],
                      solid("M32 34 L68 34 61 49 39 49 Z", rank.trim)),
                rank.number == 1 and put(leaf(), 37, 31, 0.36, -50), crest(rank, 50 + 8 * (rank.number == 1), 30, 46)],
               turn=14)


PARTS = {"Weapon": weapon, "Hat": hat, "Clothes": clothes, "Glove": glove, "Shoes": shoes, "Ring": ring}


def frame(colour, quality):
    corner = solid("M4 28 L4 17 Q4 4 17 4 L28 4 Q26 12 19 13 Q13 13 13 19 Q12 26 4 28 Z", GOLD)
    return [sticker(solid(box(3.5, 3.5, 93, 93, 16), colour), 1.6),
            patch(box(9.5, 9.5, 81, 81, 11), dark(dark(colour))),
            patch(box(9.5, 12, 81, 78.5, 11), mix(colour, dark(colour), 0.5)),
            glow(50, 52, 40, light(colour, 0.6), 0.85), quality >= 4 and rays(WHITE, 38, 12, 0.16),
            shine("M24 6.8 L56 6.8", 1.6), around(corner, {5: 2, 6: 4}.get(quality, 0))]


def sprites():
    for part, draw in PARTS.items():
        for rank in RANKS:
            glints = since(rank, 6, sparkle(12, 14, 8, "#FFF2B8"), sparkle(90, 88, 6, "#FFF2B8"))
            yield f"UICommon_{part}/{part.lower()}_{rank.number}", 128, [icon(draw(rank), 82 + rank.number * 1.5),
                                                                         glints]
        yield f"UIEquip/{part}", 128, recolour(icon(draw(RANKS[2]), 76),
                                               lambda colour: mix(grey(colour), "#7C6A58", 0.68))
    for quality, colour in enumerate(QUALITIES, 1):
        yield f"UICommon/equip_border_{quality}", 160, frame(colour, quality)
    yield "UICommon/equip_border_7", 160, frame("#B59F84", 0)
