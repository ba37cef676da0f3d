"""The small signs of the interface, the stats and the talents."""
from faces import FUR
from gear import QUALITIES, fist
from items import book, coin
from motifs import *
from skills import blade, target


def lock():
    return [rod("M32 48 L32 32 C32 6 68 6 68 32 L68 48", STEEL, 9), solid(box(16, 42, 68, 50, 12), GOLD),
            patch(oval(50, 62, 7), INK), patch("M47 62 L53 62 56 80 44 80 Z", INK), shine("M24 64 L24 54 Q24 50 30 50")]


def tick():
    return [solid("M8 54 L24 38 40 56 76 14 94 30 40 88 Z", JADE), shine("M17 53 L24 46 M50 54 L76 24")]


def plus():
    return [solid(both("M50 10 L58 10 Q63 10 63 15 L63 37 85 37 Q90 37 90 42 L90 58 "
                       "Q90 63 85 63 L63 63 63 85 Q63 90 58 90 L50 90"),
                  JADE),
            shine("M44 18 L44 32 M18 44 L32 44", 4)]


def pause():
    return [[solid(box(x, 12, 27, 76, 10), CREAM), shine(f"M{x + 8} 24 L{x + 8} 44", 4)] for x in (16, 57)]


def video():
    return [rod("M50 26 L34 8 M50 26 L68 10", STEEL, 3), pair(solid(box(66, 80, 12, 12, 3), DARK_WOOD)),
            solid(box(7, 24, 86, 62, 14), CREAM), solid(box(16, 32, 68, 46, 9), SKY),
            solid("M41 41 L65 55 41 69 Z", WHITE)]


def clock():
    return [solid(box(40, 4, 20, 14, 4), RED), solid(oval(50, 55, 40), GOLD), solid(oval(50, 55, 30), CREAM),
            put(around(line("M50 25 L50 28", DARK_WOOD, 3), 4), y=55), line("M50 37 L50 55 63 63", INK, 5),
            patch(oval(50, 55, 4), RED)]


def info():
    return [solid("M50 8 C104 8 104 80 50 80 L42 80 20 94 25 74 C-4 56 6 8 50 8 Z", SKY),
            patch(oval(50, 26, 6.5), WHITE), line("M50 43 L50 65", WHITE, 11), shine("M19 38 Q21 26 31 20")]


def music():
    return [solid("M34 18 L88 6 88 70 79 70 79 28 43 36 43 80 34 80 Z", ORANGE), solid(oval(27, 80, 16, 13), ORANGE),
            solid(oval(72, 70, 16, 13), ORANGE), shine("M42 23 L66 18 M18 78 Q20 73 26 72")]


def shake():
    return [put([solid(box(29, 10, 42, 80, 9), SLATE), solid(box(34, 19, 32, 56, 3), SKY),
                 patch(oval(50, 82, 3), CREAM), put(paw(CREAM), 50, 47, 0.32)], turn=10),
            around(rod("M88 34 L94 44 86 54 92 66", GOLD, 4), 2)]


def trophy():
    return [pair(rod("M72 20 L88 20 Q90 46 64 48", GOLD, 5)), solid(box(43, 56, 14, 22), GOLD),
            solid(both("M50 10 L76 10 C78 44 68 62 50 63"), GOLD), solid(box(27, 76, 46, 16, 4), DARK_WOOD),
            put(paw("#D9821A"), 50, 34, 0.36), shine("M31 17 Q31 34 35 43")]


def anvil():
    return [solid("M4 48 L92 44 92 60 Q70 62 70 72 L80 82 80 92 28 92 28 82 38 74 Q38 66 30 64 Q12 62 4 48 Z",
                  "#9AA8C0"),
            shine("M22 53 L60 51"), put(burst(GOLD, WHITE, 7), 36, 38, 0.3),
            put([solid(box(45, 30, 10, 56, 4), WOOD), solid(box(28, 14, 44, 24, 5), STEEL)], 64, 24, 0.74, -70)]


def finger():
    """A gloved paw pointing up; its tip is at (36, 6)."""
    hand = ("M27 56 L27 15 C27 3 45 3 45 15 L45 36 C48 29 59 30 60 39 C64 33 73 35 74 44 C79 40 87 42 87 52 "
            "Q89 70 78 82 L38 82 Q24 72 13 58 C6 47 18 40 27 56 Z")
    return [solid(hand, "#FFF6EA"), line("M45 36 L45 46 M60 39 L60 48 M74 44 L74 51 M27 56 L29 61"),
            put(paw(PINK), 57, 64, 0.3), solid(box(33, 80, 50, 15, 6), RED), shine("M40 85 L54 85", 2.5)]


def hourglass():
    return [solid(both("M50 14 L74 14 C76 38 56 42 55 50 56 58 76 62 74 86 L50 86"), "#D8F3FF"),
            patch(both("M50 28 L69 28 Q64 40 52 47 L51 66 Q66 72 70 84 L50 84"), GOLD),
            around(solid(box(18, 6, 64, 11, 5), WOOD), 2)]


def power():
    return [put(burst(GOLD, CREAM), 50, 46, 1.05),
            put([solid(box(32, 62, 40, 20, 4), RED), fist(FUR)], 50, 54, 0.86, 12)]


def critical():
    return [put(target(), 46, 54), rod("M46 54 L84 16", WOOD, 4),
            put(solid("M50 40 L62 28 62 52 50 64 38 52 38 28 Z", GOLD), 80, 20, 0.9, 45)]


def rank_medal(rank):
    """A medal with one star for each rank."""
    size, reach = (0.56, 0) if rank == 1 else (0.38 - 0.022 * rank, 11 + 1.6 * rank)
    return [pair(solid("M52 66 L70 58 84 90 72 87 66 97 Z", RED)), solid(oval(50, 44, 40), GOLD),
            solid(oval(50, 44, 33), dark(QUALITIES[rank - 1])),
            [put(gold_star(), *polar(50, 43, reach, 360 * i / rank + 90 * (rank == 2)), size) for i in range(rank)]]


TALENTS = {"attack": (put(blade(), turn=45), "#D8543A"), "life": (heart(), JADE), "crit": (critical(), "#4A7FE0"),
           "idle": ([hourglass(), put(coin(), 74, 72, 0.46)], "#2FA8B8"),
           "ultimate": ([put(burst(ORANGE, GOLD)), put(bolt(CREAM), scale=0.7)], "#B8302A"),
           "discount": ([anvil(), put(coin(), 22, 80, 0.38)], "#8467D8"),
           "startskill": ([put(book(RED), 52, 52), sparkle(14, 22, 12), sparkle(90, 66, 9)], "#3F5FB8")}

SIGNS = {"stat_attack": put(blade(), turn=45), "stat_life": heart(), "stat_crit": critical(), "stat_power": power(),
         "star": gold_star(), "lock": lock(), "tick": tick(), "pause": pause(), "plus": plus(), "video": video(),
         "clock": clock(), "info": info(), "music": music(), "shake": shake(), "trophy": trophy(), "anvil": anvil()}


def sprites():
    for name, picture in SIGNS.items():
        yield f"UICommon/{name}", 96, icon(picture)
    yield "UICommon/finger", 192, sticker(finger())
    for name, (picture, colour) in TALENTS.items():
        yield f"UITalent/{name}_light", 160, medallion(picture, colour, size=62)
        yield f"UITalent/{name}", 160, recolour(medallion(picture, colour, size=62), grey)
    for rank in range(1, 7):
        yield f"UIShop/s{rank}", 96, icon(rank_medal(rank))
