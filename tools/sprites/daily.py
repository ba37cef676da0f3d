"""The pictures of the sign-in and of the idle rewards."""
from dataclasses import replace

from chapters import bamboo, peach_tree, stand, tufts
from faces import FUR, shut_eye, tufka, tufka_head
from hub import gift
from items import book, coin, coin_stack, gold_pile, lantern, sack
from motifs import *


def cheer():
    raised_paw = [rod("M72 84 L88 66", FUR, 13), solid(oval(90, 62, 9.5), CREAM), put(paw(PINK), 90, 62, 0.16)]
    return [pair(raised_paw), put(tufka(), 50, 52, 0.8), sparkle(8, 34, 7, GOLD), sparkle(92, 30, 8, GOLD)]


def gifts():
    return [put(sack(), 72, 52, 0.56, 8), put(gift(), 36, 50, 0.66, -6), put(gem("#4FD2FF"), 62, 76, 0.26, 10),
            coin_stack(90, 74, 2), put(coin(), 12, 76, 0.2)]


def sleeper():
    """Tufka on his belly, chin on his paws."""
    return [solid("M80 66 C102 66 104 38 88 38 C78 38 78 52 86 52 Q84 58 76 56 Z", FUR),
            patch(oval(88, 44, 4.5, 3.5), CREAM), solid("M30 88 C26 48 92 42 92 78 Q92 88 82 88 Z", FUR),
            line("M66 82 C62 66 80 62 84 74"), solid(oval(72, 85, 11, 5.5), CREAM),
            solid("M40 56 Q60 56 56 86 L36 86 Z", RED), solid("M52 58 Q58 46 70 48 Q66 52 66 58 Q58 62 52 58 Z", RED),
            put(tufka_head(shut_eye), 28, 63, 0.62, -8), solid(oval(13, 85, 10, 5.5), CREAM),
            solid(oval(43, 86, 10, 5.5), CREAM)]


def camp():
    """A wide picture: only y = 22..78 of the sheet is drawn on."""
    stars = ((30, 27, 1.3), (42, 33, 0.9), (52, 26, 1.1), (68, 40, 0.8), (92, 27, 1.2), (6, 26, 0.9), (70, 26, 0.8))
    scene = [glow(80, 33, 11, "#FFF2B8", 0.5), patch(oval(80, 33, 5.5), "#FFF4C0"),
             patch(oval(78.5, 31.5, 1.2) + oval(82, 35, 1.5), "#EBD890"), [sparkle(*star) for star in stars],
             patch("M0 64 L0 56 Q14 42 30 54 Q46 42 62 53 Q82 40 100 55 L100 64 Z", "#34498A"),
             patch("M0 62 Q50 52 100 62 L100 76.5 Q100 78.9 97.6 78.9 L2.4 78.9 Q0 78.9 0 76.5 Z", "#4E9A6A"),
             patch(oval(52, 68, 40, 7), "#6AB872"), stand(peach_tree(), 18, 63, 0.38),
             stand(bamboo("#5FB04A"), 93, 63, 0.22, 3, 12), glow(8, 51, 7, GOLD, 0.6), put(lantern(), 8, 50.5, 0.1),
             put(gold_pile(), 79, 61, 0.24), patch(oval(49, 69, 21, 3), INK, 0.2), put(sleeper(), 49, 54, 0.4),
             put(book(), 20, 68, 0.11, -14), put(coin(), 28, 72, 0.05), put(coin(), 72, 74, 0.05),
             tufts("#2F7448", (8, 70), (13, 76), (90, 76))]
    # It is shown far larger than an icon, so its outlines are finer.
    return [replace(mark, width=min(mark.width * 0.5, 0.65)) if mark.shaded else mark for mark in marks(scene)]


def sprites():
    yield "UIDaily/cheer", 272, icon(cheer())
    yield "UIDaily/gifts", 272, icon(gifts())
    yield "UIDaily/camp", 800, camp()
