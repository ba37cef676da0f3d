"""The 24 skills of a run, the emblems of their four elements, and the ultimate."""
from collections import namedtuple

from faces import tufka_head
from gear import RANKS, fist, sword
from motifs import *

FIRE, ICE, SPARK, VENOM, SLIME = "#FF6A2B", "#8FE3FF", "#FFE14A", "#C078FF", "#9BE84A"


def blade(body=STEEL, trim=GOLD, cloth=RED):
    return put(sword(RANKS[2]._replace(body=body, trim=trim, cloth=cloth, jewel=cloth)), 50, 56, 0.9)


def bubbles(colour, *places):
    return [bead(x, y, radius, colour) for x, y, radius in places]


def shield(colour, rim):
    return [solid(SHIELD, rim), put(solid(SHIELD, colour), scale=0.76), shine("M20 26 Q19 42 22 54", 2.5)]


def crescent(colour, core, ragged):
    """A sword wave flying to the right; `ragged` is its trailing edge, from the lower tip to the upper."""
    return put([solid(f"M30 4 C104 14 104 86 30 96 {ragged} Z", colour),
                patch("M48 14 C94 26 94 74 48 86 C74 68 74 32 48 14 Z", core), shine("M68 24 Q82 38 81 54")], turn=-25)


def fire_wave():
    return crescent(FIRE, GOLD,
                    "Q46 88 48 80 Q34 80 22 70 Q40 70 46 62 Q24 62 8 48 Q34 50 46 42 "
                    "Q32 38 24 28 Q38 30 48 26 Q44 12 30 4")


def fire_roll():
    return [burst(FIRE, GOLD, 10), put(paw("#B3261E"), scale=0.42, turn=-12)]


def fire_ball():
    return [rod(oval(46, 60, 38, 22), GOLD, 3), put(tufka_head(), 42, 47, 0.58), put(flame(), 74, 68, 0.48, 52)]


def fire_attack():
    return put([put(flame(), 50, 32, 0.92), blade()], turn=35)


def fire_rage():
    return [put(flame(GOLD, CREAM), 50, 42, 0.95),
            put([heart(), line("M50 30 L43 46 56 55 47 66 51 76", INK, 4)], 50, 68, 0.74)]


def fire_crit():
    return put([put(flame(), 50, 46, 1.05), put([solid(box(32, 62, 40, 20, 4), RED), fist("#FFE2B8")], 49, 66, 0.8)],
               turn=15)


def ice_wave():
    return [crescent(ICE, WHITE, "L48 80 24 74 46 62 30 52 48 42 26 30 48 24"), put(snowflake(), 17, 62, 0.34)]


def ice_armor():
    return [shield("#3F86E0", STEEL), put(snowflake(WHITE), 50, 48, 0.48)]


def ice_life():
    return [solid(HEART, ICE), patch("M50 32 L30 42 50 84 Z M30 42 L13 36 26 21 Z", WHITE, 0.6),
            patch("M70 42 L88 44 Q82 64 50 87 Z M50 32 L70 42 72 20 Z", "#3FA5EE", 0.6), line(HEART),
            sparkle(30, 32, 10),
            put(solid(both("M50 14 L62 14 62 38 86 38 86 62 62 62 62 86 50 86"), JADE), 76, 72, 0.44)]


def ice_guard():
    return [solid(oval(50, 50, 45), ICE), put(tufka_head(), 50, 55, 0.74), patch(oval(50, 50, 44), "#C9F3FF", 0.3),
            line("M13 46 Q14 28 28 18 M76 79 Q84 72 87 62", WHITE, 4.5), sparkle(76, 24, 11)]


def ice_spring():
    petal = "M50 50 C28 34 36 10 50 -2 64 10 72 34 50 50 Z"
    return [solid(oval(50, 76, 42, 11), JADE),
            [pair(put(solid(petal, colour), 50, 76, size, turn))
             for colour, size, turn in ((ICE, 0.92, 68), ("#C9F3FF", 1, 36))],
            put(solid(petal, "#F4FCFF"), 50, 76, 1.05), put(drop(JADE), 50, 57, 0.24), sparkle(24, 22, 8),
            sparkle(76, 20, 6)]


def ice_focus():
    shard = solid("M50 10 L62 26 56 60 44 60 38 26 Z", ICE)
    return [pair(put(shard, 78, 58, 0.6, 52), put(shard, 69, 42, 0.8, 26)), blade("#EAF9FF", "#7DBDF0", "#3F73C8"),
            sparkle(61, 12, 11)]


def thunder_roll():
    return [put(burst(SPARK, WHITE, 7), 46, 82, 0.4), put(bolt(), 52, 62, 0.6), put(cloud("#9AA6D8"), 50, 26, 0.95)]


def thunder_speed():
    return [put(blade(body), 50 + 25 * side, 50 + 15 * side, size, 32)
            for body, side, size in ((SPARK, -1, 0.74), (SPARK, 1, 0.74), (STEEL, 0, 1))]


def target():
    return [solid(oval(50, 50, 40), RED), patch(oval(50, 50, 30), CREAM), patch(oval(50, 50, 20), RED),
            patch(oval(50, 50, 9), CREAM), shine("M16 42 Q20 26 34 18", 2.5)]


def thunder_crit():
    return [put(target(), 46, 56), put(bolt(), 63, 28, 0.68, 10)]


def thunder_frenzy():
    return [pair(rod("M60 34 L82 10", WOOD, 4), bead(83, 9, 6.5, SPARK)),
            solid("M16 42 Q6 62 18 82 Q50 98 82 82 Q94 62 84 42 Z", RED), solid(oval(50, 42, 34, 13), CREAM),
            pair([patch(oval(x, y, 2), GOLD) for x, y in ((82, 55), (72, 59), (79, 78), (68, 83))]),
            put(bolt(), 50, 66, 0.5)]


def thunder_reflect():
    return [put([solid(oval(50, 50, 25, 42), GOLD), solid(oval(52, 50, 16, 33), ICE),
                 shine("M44 44 L56 28 M45 56 L60 38")], 28, 50),
            rod("M88 84 L40 52", WOOD, 4), put(solid("M50 30 L62 44 62 66 50 56 38 66 38 44 Z", RED), 82, 80, 0.8, -56),
            rod("M40 52 L56 34 60 44 76 26", SPARK, 6), solid("M92 10 L86 38 65 18 Z", SPARK),
            put(burst(SPARK, WHITE, 7), 40, 52, 0.32)]


def thunder_weak():
    return [[put(bolt(), x, y, 0.32, turn) for x, y, turn in ((24, 26, -50), (50, 17, -15), (76, 26, 20))],
            solid("M5 60 Q50 12 95 60 Q50 104 5 60 Z", "#FFFDF8"), solid(oval(50, 59, 20), GOLD),
            patch(oval(50, 59, 7, 15), INK), patch(oval(42, 51, 5), WHITE), line("M5 60 Q50 12 95 60", INK, 4.5)]


def poison_roll():
    return [pair(put(cloud(SLIME), 74, 80, 0.5)), solid("M38 48 L62 48 Q70 88 50 88 Q30 88 38 48 Z", CREAM),
            pair(patch(oval(56, 69, 2.2, 3), INK)), line("M46 77 Q50 80 54 77", INK, 1.8),
            solid(both("M50 10 C76 10 92 32 90 48 Q82 60 50 60"), VENOM),
            patch(oval(32, 30, 8, 7) + oval(60, 23, 7, 5) + oval(73, 43, 8, 7) + oval(46, 47, 6, 5) + oval(20, 45, 4),
                  CREAM)]


def poison_dot():
    flask = both("M50 18 L60 18 60 36 C92 48 88 92 58 92 L50 92")
    return put([solid(box(42, 5, 16, 16, 4), WOOD), solid(flask, "#E6F6FF"),
                patch("M23 56 Q36 48 50 54 Q64 60 77 54 C84 74 74 89 58 89 L42 89 C26 89 18 74 23 56 Z", SLIME),
                solid(box(35, 16, 30, 8, 4), "#E6F6FF"), put(skull("#5A2D8C", SLIME), 50, 72, 0.36),
                bubbles(SLIME, (55, 44, 3.5), (78, 24, 5), (86, 38, 3.5))], turn=12)


def poison_slow():
    return [rod("M76 44 L71 26 M84 44 L90 27", SLIME, 3.5),
            solid("M4 84 Q20 70 62 68 C60 32 98 32 94 60 Q94 86 70 86 Z", SLIME),
            [[solid(oval(x, 25, 6.5), WHITE), patch(oval(x + 1, 26, 2.6), INK)] for x in (71, 90)],
            line("M76 56 Q82 62 88 55"), solid(oval(39, 50, 29), VENOM),
            line("M40 78 C66 66 62 32 40 33 20 34 20 62 38 62 50 62 50 46 39 47", "#5A2D8C", 3.5),
            shine("M16 42 Q20 30 30 26")]


def poison_weaken():
    return [put([solid("M39 64 L38 34 46 40 52 30 62 38 61 64 Z", "#B7C9B0"), solid(box(45, 68, 10, 22), VENOM),
                 bead(50, 92, 6, WOOD), solid(box(28, 61, 44, 10, 5), WOOD),
                 patch(oval(46, 52, 4) + oval(55, 47, 2.5), "#5FA82E"),
                 put(solid("M38 50 L37 28 50 12 63 28 62 54 52 46 46 56 Z", "#B7C9B0"), 60, 22, 1, 24)], 40, 52, 1, 18),
            put(arrow(SLIME), 76, 72, 0.46, 180)]


def poison_thorns():
    return [around(solid("M41 22 L50 0 59 22 Z", CREAM), 8), solid(oval(50, 50, 33), "#5FB83A"),
            solid(oval(50, 50, 23), VENOM), put(skull(CREAM, "#5A2D8C"), scale=0.42), shine("M22 44 Q25 30 37 24", 2.5)]


def poison_leech():
    return [put([solid(box(44, 2, 12, 14, 3), DARK_WOOD),
                 solid(both("M50 12 C70 12 72 36 61 43 C90 52 84 94 50 94"), SLIME),
                 solid("M58 44 Q76 38 84 46 Q76 54 58 44 Z", RED), solid(box(36, 40, 28, 7, 3), RED),
                 put(heart(), 50, 69, 0.4), shine("M39 28 Q39 21 44 18 M28 66 Q28 58 34 53")], turn=18),
            sparkle(20, 28, 9)]


Element = namedtuple("Element", "name plate rim emblem skills")
ELEMENTS = [Element("fire", "#8E2328", "#FFA040", flame(),
                    [fire_wave, fire_roll, fire_ball, fire_attack, fire_rage, fire_crit]),
            Element("ice", "#2869C8", "#A8E8FF", snowflake(),
                    [ice_wave, ice_armor, ice_life, ice_guard, ice_spring, ice_focus]),
            Element("thunder", "#A87412", SPARK, bolt(),
                    [thunder_roll, thunder_speed, thunder_crit, thunder_frenzy, thunder_reflect, thunder_weak]),
            Element("poison", "#4F2A86", "#CE9BFF", [drop(VENOM), put(skull(CREAM, "#5A2D8C"), 50, 64, 0.5)],
                    [poison_roll, poison_dot, poison_slow, poison_weaken, poison_thorns, poison_leech])]


def tile(picture, element):
    return [sticker(solid(box(3.5, 3.5, 93, 93, 20), element.rim), 1.6), solid(box(9, 9, 82, 82, 15), element.plate),
            rays(element.rim, 40, 10, 0.16), glow(50, 50, 41, element.rim, 0.5), sticker(fit(picture, 72), 2.2)]


def radiant(picture, element):
    beams = patch(star(50, 50, 50, 32, 12), light(element.rim, 0.2), 0.9)
    return [glow(50, 50, 50, element.rim), put(beams, scale=0.9, turn=15), beams, picture]


def combination(element, count):
    """The emblem in a ring of as many small ones as the bonus needs skills."""
    small = medallion(element.emblem, element.plate, element.rim, 62)
    return radiant([put(medallion(element.emblem, element.plate, size=62), scale=0.64),
                    [put(small, *polar(50, 50, 35, 360 * i / count), 0.25) for i in range(count)]], element)


def ultimate():
    return medallion([put(burst(GOLD, CREAM), 50, 56, 0.92), put(blade(), 50, 44, 1.05, 215)], "#D8343F", size=74)


def sprites():
    for number, element in enumerate(ELEMENTS, 1):
        for place, draw in enumerate(element.skills, 1):
            yield f"Skill_SkillsIcon/{draw.__name__}", 160, tile(draw(), element)
            yield f"Skill_Skills/{number}{place}", 360, radiant(put(medallion(draw(), element.plate, size=72),
                                                                    scale=0.8), element)
        yield f"UIRandomSkill/{element.name}", 96, icon(element.emblem)
        for count in (3, 6):
            yield f"Skill_Element/{element.name}_{count}", 360, combination(element, count)
        lit = medallion(element.emblem, element.plate, size=60)
        yield f"UIStop/{number}_type_1", 144, lit
        yield f"UIStop/{number}_type_2", 120, recolour(lit, lambda colour: mix(colour, grey(colour), 0.55))
        yield f"UIStop/{number}_icon_1", 128, lit
        yield f"UIStop/{number}_icon_2", 128, recolour(lit, grey)
    yield "UIRandomSkill/up", 96, icon(arrow(JADE))
    yield "Skill_Skills/up_1", 128, icon([put(arrow(JADE), 46, 50), put(gold_star(), 78, 74, 0.42)])
    yield "UIRandomSkill/comd", 96, icon([rod(polygon(polar(50, 56, 30, 120 * i) for i in range(3)), CREAM, 5),
                                          [put(gold_star(), *polar(50, 56, 30, 120 * i), 0.52) for i in range(3)]])
    yield "UICommon/ultimate", 192, ultimate()
    yield "UICommon/ultimate_off", 192, recolour(ultimate(), grey)
    for hurt_type, colour in enumerate([RED, GOLD, SKY, "#4FD43A", "#E660F0"], 1):
        yield f"UILevelFight/hpCrit{hurt_type}", 96, icon(burst(colour, light(colour, 0.75), 8))
