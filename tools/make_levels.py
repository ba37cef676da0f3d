#!/usr/bin/env python3
"""Writes the campaign: the chapter maps, CfgLevel, CfgLevelInfo and CfgMonsterPool. See docs/content/levels.md."""

import ast
import sys
from dataclasses import dataclass
from pathlib import Path

from tables import CONTENT, numbered, table_file, table_text, write_all

# Rows of CfgMonsters. Elites are capitalised, bosses are in capitals.
MONSTERS = {
    "fist": 1, "quick": 25, "tough": 18, "spear": 2, "guard": 8, "bomb": 3, "redbomb": 9,
    "archer": 5, "mage": 6, "witch": 10, "sword": 4, "axe": 7,
    "Quick": 21, "Tough": 32, "Spear": 20, "Bomb": 22, "Archer": 26, "Witch": 27, "Sword": 23, "Axe": 24,
    "Monk": 28, "Rhino": 29, "Bear": 30, "Boar": 31, "Wolf": 33, "Hammer": 34, "Boxer": 35,
    "BOAR": 41, "WOLF": 42, "HAMMER": 43, "BOXER": 44, "SHADOW": 45, "TIGER": 46,
}


@dataclass
class Chapter:
    name: str
    theme: str  # its pieces are Prefabs/Map/YuZhiTi/<theme><arena or way>
    life_up: float  # in its first level
    att_up: float
    reinforcements: str  # the waves that keep joining its boss
    levels: list  # (arena, waves, the way on)


# Commas part the waves. A wave is a crowd, then after "+" those who lead it from further back; "/" leaves it to chance.
CHAPTERS = [
    Chapter("翠竹林", "Bamboo", 1, 0.8, "", [
        ("Court", "3 fist, 3 fist + 1 bomb, 3 tough + 1 bomb", "Bridge"),
        ("Glade", "4 fist/quick, 3 spear + 1 bomb", "Leap"),
        ("Court", "3 quick + 1 archer, 4 fist/spear + 1 Quick", "Bridge"),
        ("Glade", "4 fist/tough + 2 bomb, 3 spear + 1 Spear", "Leap"),
        ("Lair", "4 fist/quick + 1 archer, 1 BOAR", None),
    ]),
    Chapter("桃花村", "Peach", 2.1, 1.7, "2 fist", [
        ("Court", "4 fist/quick, 4 spear + 1 archer", "Bridge"),
        ("Glade", "4 quick + 2 bomb, 3 tough + 1 sword", "Leap"),
        ("Court", "4 fist/spear + 1 mage, 4 quick + 2 archer, 2 fist + 1 Tough", "Bridge"),
        ("Glade", "4 spear + 2 mage, 4 fist/tough + 1 axe", "Bridge"),
        ("Court", "5 fist/quick + 2 sword, 4 spear/fist + 1 Monk", "Leap"),
        ("Lair", "4 quick/tough + 2 archer, 3 spear + 1 Sword, 1 WOLF", None),
    ]),
    Chapter("赤岩谷", "Canyon", 6.5, 5, "2 spear, 2 fist + 1 bomb", [
        ("Glade", "5 fist/tough, 4 guard + 1 redbomb", "Leap"),
        ("Court", "4 quick + 2 redbomb, 3 guard + 2 sword", "Bridge"),
        ("Glade", "5 fist/spear + 1 axe, 4 tough + 2 archer, 2 quick + 1 Bomb", "Leap"),
        ("Court", "4 guard + 2 bomb, 4 fist/quick + 1 Boar", "Bridge"),
        ("Glade", "3 sword + 1 mage, 5 quick/tough + 2 axe, 3 spear + 1 Axe", "Leap"),
        ("Court", "5 fist/guard + 3 redbomb, 4 tough + 1 Rhino", "Bridge"),
        ("Lair", "5 spear/quick + 2 archer, 4 guard + 1 Spear, 1 HAMMER", None),
    ]),
    Chapter("风雪关", "Snow", 14, 10.3, "3 quick, 2 guard + 1 archer", [
        ("Court", "5 quick, 4 guard + 2 archer", "Bridge"),
        ("Glade", "4 quick + 2 sword, 4 tough/spear + 2 axe", "Leap"),
        ("Court", "5 guard/fist + 2 mage, 5 quick + 1 archer, 2 tough + 1 Archer", "Bridge"),
        ("Glade", "3 sword + 2 redbomb, 4 quick/spear + 1 Wolf", "Leap"),
        ("Court", "5 quick/tough + 3 archer, 4 guard + 2 Quick", "Leap"),
        ("Glade", "5 spear/fist + 2 axe, 4 quick + 2 witch, 3 tough + 1 Bear", "Bridge"),
        ("Court", "4 sword + 2 archer, 5 guard/quick + 2 bomb, 3 fist + 1 Rhino", "Leap"),
        ("Lair", "5 quick/tough + 2 mage, 4 guard + 1 Sword, 1 BOXER", None),
    ]),
    Chapter("幽夜泽", "Marsh", 38, 27, "3 tough, 2 quick + 1 witch", [
        ("Glade", "5 tough/fist + 1 mage, 4 spear + 2 witch", "Bridge"),
        ("Court", "5 quick/tough + 2 redbomb, 3 sword + 2 mage", "Leap"),
        ("Glade", "5 guard/fist + 2 axe, 5 tough + 1 witch, 2 quick + 1 Witch", "Bridge"),
        ("Court", "4 sword + 2 archer, 5 spear/quick + 1 Hammer", "Leap"),
        ("Glade", "6 fist/quick + 3 witch, 4 guard + 2 Tough", "Bridge"),
        ("Court", "5 tough/spear + 2 bomb, 4 quick + 2 axe, 3 guard + 1 Monk", "Leap"),
        ("Glade", "5 guard/fist + 3 mage, 3 sword + 1 Axe, 4 quick + 1 Bomb", "Bridge"),
        ("Court", "6 tough/quick + 2 witch, 4 spear + 2 archer, 3 fist + 1 Bear", "Leap"),
        ("Lair", "5 guard/tough + 2 redbomb, 4 quick + 1 Witch, 1 SHADOW", None),
    ]),
    Chapter("金顶寺", "Temple", 95, 67, "3 guard, 2 quick + 1 redbomb, 2 tough + 1 archer", [
        ("Court", "5 guard + 1 archer, 5 quick/tough + 2 redbomb", "Leap"),
        ("Glade", "6 fist/spear + 2 witch, 4 tough + 1 Monk", "Bridge"),
        ("Court", "4 sword + 2 archer, 5 guard/quick + 2 mage, 3 fist + 1 Boar", "Leap"),
        ("Glade", "6 tough/spear + 2 axe, 5 quick + 3 bomb, 2 guard + 2 Spear", "Bridge"),
        ("Court", "5 guard/fist + 2 witch, 3 sword + 1 Wolf", "Leap"),
        ("Glade", "6 quick/tough + 3 archer, 4 spear + 1 Archer, 3 fist + 1 Hammer", "Leap"),
        ("Court", "5 guard + 2 redbomb, 5 tough/quick + 2 axe, 2 sword + 1 Bear", "Bridge"),
        ("Glade", "6 spear/fist + 3 witch, 4 quick + 1 Bomb, 3 guard + 1 Boxer", "Leap"),
        ("Court", "4 sword + 2 mage, 6 tough/guard + 2 archer, 2 quick + 2 Monk/Rhino", "Leap"),
        ("Lair", "6 guard/quick + 2 witch, 4 tough + 1 Sword, 1 TIGER", None),
    ]),
]

# What each further level adds to a chapter's first, to keep up with the skill that the hero has picked on the way.
LIFE_GROWTH = 0.06
ATTACK_GROWTH = 0.02
CROWD_JITTER = "4|4"
LEADER_JITTER = "3|2"

# Each way's template under Prefabs/Map/Nodes, and how far up and on from its arena it sets the hero down in the next.
WAYS = {"Bridge": ("Walk", 0, 128), "Leap": ("Jump", 12, 192)}
LEVEL_NODE, CONNECTING_NODE = 1, 2
NOBODY = (-1, -1)


ARENAS = ("Court", "Glade", "Lair")
SCRIPT = Path(__file__).resolve()


class Typo(Exception):
    """A word of a chapter's line that names nothing: `what` tells of it, `line` is where the line is in this file."""

    def __init__(self, what, line=None):
        super().__init__(what)
        self.what, self.line = what, line


def group(text):
    """ "4 fist/spear" as its two cells: the monsters' ids and their number."""
    words = text.split()
    if len(words) != 2:
        raise Typo(f'"{text.strip()}" is not a number and the monsters\' names')
    count, names = words
    if not count.isdigit():
        raise Typo(f'"{count}" is not a number')
    for name in names.split("/"):
        if name not in MONSTERS:
            raise Typo(f'"{name}" is no monster')
    return "|".join(str(MONSTERS[name]) for name in names.split("/")), int(count)


def wave_row(text):
    if text.isupper():
        return (*NOBODY, *NOBODY, *group(text), text)
    crowd, _, leaders = text.partition("+")
    return (*group(crowd), *(group(leaders) if leaders else NOBODY), *NOBODY, text)


def wave_ids(text, waves, line):
    """The cell that lists these waves. `waves` gives each new wave its id and its row of CfgMonsterPool."""
    ids = []
    for wave in text.split(", ") if text else []:
        if wave not in waves:
            try:
                waves[wave] = (len(waves) + 1, wave_row(wave))
            except Typo as typo:
                raise Typo(f'the wave "{wave}": {typo.what}', line) from None
        ids.append(str(waves[wave][0]))
    return "|".join(ids) or 0


def level_rows(number, chapter, waves, lines):
    reinforcements_line, level_lines = lines
    for passed, ((_, fight, way), line) in enumerate(zip(chapter.levels, level_lines)):
        yield (number, passed + 1, chapter.name, f"Chapter{number}", f"zj{number}", CROWD_JITTER, LEADER_JITTER,
               wave_ids(fight, waves, line),
               wave_ids("" if way else chapter.reinforcements, waves, reinforcements_line),
               round(chapter.life_up * (1 + LIFE_GROWTH * passed), 2),
               round(chapter.att_up * (1 + ATTACK_GROWTH * passed), 2))


def map_nodes(chapter, level_lines):
    """Each node's kind, its piece and its keys in the map. A way shares the place of the arena that it leaves."""
    y = z = 0
    for level, ((arena, _, way), line) in enumerate(zip(chapter.levels, level_lines), 1):
        if arena not in ARENAS:
            raise Typo(f'the arena "{arena}" is none of {", ".join(ARENAS)}', line)
        if way is not None and way not in WAYS:
            raise Typo(f'the way "{way}" is none of {", ".join(WAYS)}', line)
        place = f'"position": [0, {y}, {z}], "extends": "Prefabs/Map/Nodes/'
        skill = "" if way else ', "skill": false'
        yield LEVEL_NODE, chapter.theme + arena, f'{place}Level", "with": {{ "level": {level}{skill} }}'
        if way:
            template, rise, length = WAYS[way]
            yield CONNECTING_NODE, chapter.theme + way, f'{place}{template}"'
            y, z = y + rise, z + length


def chapter_lines():
    """Where each chapter's reinforcements and each of its levels are in this file, for telling a typo."""
    tree = ast.parse(SCRIPT.read_text(encoding="utf-8"))
    chapters = next(node.value for node in tree.body
                    if isinstance(node, ast.Assign) and getattr(node.targets[0], "id", None) == "CHAPTERS")
    return [(call.args[4].lineno, [level.lineno for level in call.args[5].elts]) for call in chapters.elts]


def map_text(nodes):
    children = ",\n".join(f'  {{ "name": "Lv{i}", {keys} }}' for i, (_, _, keys) in enumerate(nodes, 1))
    return f'// Written by tools/make_levels.py.\n{{ "children": [\n{children}\n] }}\n'


def campaign():
    """Every file that the script writes, by path, with its text."""
    files, levels, pieces, waves = {}, [], [], {}
    for number, (chapter, lines) in enumerate(zip(CHAPTERS, chapter_lines()), 1):
        nodes = list(map_nodes(chapter, lines[1]))
        files[CONTENT / "Prefabs" / "Map" / f"Chapter{number}.json"] = map_text(nodes)
        pieces += [(number, f"Lv{i}", kind, piece) for i, (kind, piece, _) in enumerate(nodes, 1)]
        levels += level_rows(number, chapter, waves, lines)

    files[table_file("CfgLevel")] = table_text(
        "id:int:编号 chapter_id:int:章节 level_id:int:关卡 name:string:章节名 map_node:string:地图 chapter_icon:string:章节图 "
        "monster_range:int[]:小怪出生范围 monster_elite_range:int[]:精英出生范围 monster_list:int[]:波次 "
        "boss_adjoint:int[]:首领援军 life_up:float:生命倍率 att_up:float:攻击倍率", numbered(levels))
    files[table_file("CfgLevelInfo")] = table_text(
        "id:int:编号 chapter_id:int:章节 node_name:string:节点 scene_type:int:类型 prefabs:string:地块", numbered(pieces))
    files[table_file("CfgMonsterPool")] = table_text(
        "id:int:编号 monster_commom:int[]:小怪 num_common:int[]:小怪数量 monster_elite:int[]:精英 num_elite:int[]:精英数量 "
        "monster_boss:int[]:首领 num_boss:int:首领数量 des:string:说明", numbered(row for _, row in waves.values()))
    return files


def main():
    try:
        files = campaign()
    except Typo as typo:
        print(f"{SCRIPT.relative_to(CONTENT.parent)}:{typo.line}: {typo.what}; nothing is written", file=sys.stderr)
        sys.exit(2)
    write_all(files)


if __name__ == "__main__":
    main()
