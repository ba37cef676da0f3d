"""Portraits of the heroes, and the monsters' heads of the HUD."""
from motifs import *

FUR, CAT_FUR = "#F79A3A", "#9DA6B8"


def eye(x, y, iris=INK):
    return [patch(oval(x, y, 5.2, 6.4), INK), patch(oval(x, y + 2.4, 3.2, 3), iris), patch(oval(x, y, 2.6, 3.6), INK),
            patch(oval(x - 1.6, y - 2.4, 2), WHITE)]


def shut_eye(x, y, iris=None):
    return line(f"M{x - 6} {y} Q{x} {y + 7} {x + 6} {y}", INK, 3)


def tufka_head(eye=eye):
    head = both("M50 19 C70 19 82 30 85 48 L91 57 86 59 88 65 C78 78 64 81 50 81")
    return [pair(solid("M56 23 Q68 7 80 4 Q88 18 82 42 Z", FUR),
                 patch("M67 22 Q72 15 77 12 Q81 21 79 31 Z", "#FFD9C0")),
            solid(head, FUR), patch(both("M50 42 C56 42 55 57 66 57 Q78 54 86 59 L88 65 C78 78 64 81 50 81"), CREAM),
            line(head), pair(patch(oval(64, 35.5, 4.4, 2.8), CREAM), patch(oval(74, 62, 5, 3), PINK, 0.7)),
            eye(35, 48, DARK_WOOD), eye(65, 48, DARK_WOOD),
            solid("M44 67 Q50 64 56 67 Q56 76 50 76 Q44 76 44 67 Z", "#FF7A8A"),
            pair(line("M50 59 L50 63 Q56 70 62 63")), patch(both("M50 53 Q57 53 56 56 Q54 61 50 61"), INK),
            patch(oval(48, 55, 2, 1), WHITE, 0.8), shine("M29 30 Q34 25 41 24", 2.5)]


def tufka():
    return [solid("M70 80 Q84 70 96 76 Q90 80 88 84 Q94 88 93 96 Q80 95 70 85 Z", RED),
            solid("M22 70 L78 70 Q80 86 50 97 Q20 86 22 70 Z", RED), line("M31 82 Q44 90 60 86", dark(dark(RED))),
            tufka_head()]


def cat_head():
    head = both("M50 21 C72 21 85 33 86 52 L92 60 85 62 C80 76 64 80 50 80")
    return [pair(solid("M57 24 Q70 10 85 6 Q90 24 83 42 Z", CAT_FUR),
                 patch("M68 24 Q74 17 81 14 Q83 24 80 33 Z", PINK)),
            solid(head, CAT_FUR), patch(both("M50 34 C55 44 55 58 68 58 Q78 57 85 62 C80 76 64 80 50 80"), "#FFFDF8"),
            line(head),
            pair(line("M58 24 L57 31", "#6B7488", 3), patch(oval(73, 62, 5, 3), PINK, 0.7), line("M69 45 L74 43"),
                 line("M78 65 L94 67 M76 69 L89 75", INK, 1), line("M50 61 Q54 69 60 63")),
            line("M50 23 L50 28", "#6B7488", 3), patch(oval(50, 41, 2.2), RED), eye(35, 50, JADE), eye(65, 50, JADE),
            solid("M46 57 L54 57 50 61.5 Z", PINK), shine("M25 35 Q29 28 36 26", 2.5)]


def cat():
    return [solid("M24 70 L76 70 Q84 84 80 93 Q50 99 20 93 Q16 84 24 70 Z", CREAM),
            solid("M62 72 L77 72 Q80 78 80 82 Q66 90 54 96 L30 95 Q50 86 62 72 Z", JADE),
            [bead(*polar(50, 56, 29, angle), 4.2, WOOD) for angle in (132, 228, 148, 212, 164, 196, 180)], cat_head()]


def monkey():
    return [pair(solid(oval(84, 52, 11), "#A5673A"), patch(oval(86, 52, 5.5), "#FFC9A0")),
            solid("M44 20 Q42 8 52 5 L52 12 62 8 58 20 Z", "#A5673A"), solid(oval(50, 52, 35, 34), "#A5673A"),
            patch(both("M50 38 C58 24 82 32 74 56 C80 74 64 82 50 82"), "#FFD7AE"), eye(38, 51), eye(62, 51),
            pair(line("M55 45 L70 39", INK, 3.5), patch(oval(53, 62, 1.4), INK)), line("M41 73 Q50 66 59 73", INK, 2.8)]


def sprites():
    for name, portrait in (("tufka", tufka()), ("cat", cat())):
        yield f"UICommon/head_{name}", 128, icon(portrait)
        yield f"UIRole/role{name}icon", 160, icon(portrait)
        yield f"UIRole/role{name}not", 160, recolour(icon(portrait), lambda colour: mix(grey(colour), NIGHT, 0.45))
    yield "UICommon/enemy", 96, icon(monkey())
