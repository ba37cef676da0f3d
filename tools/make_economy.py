#!/usr/bin/env python3
"""Writes the economy's long, regular tables into content/GameConfig. See docs/content/economy.md."""

import itertools

from tables import numbered, write

SIX = range(1, 7)  # parts, ranks, qualities and storeys all count from 1 to 6

# Icon, attack, life and the name at each rank. A common set of rank 1 doubles the bare hero.
PARTS = [
    ("weapon", 100, 200, "青竹剑 桃木剑 赤铜阔剑 霜银斩雪剑 幽夜断魂剑 金顶降魔剑"),
    ("hat", 20, 650, "青竹斗笠 桃花笠 赤铜盔 霜银盔 幽夜鬼面盔 金顶凌云冠"),
    ("clothes", 25, 900, "青竹短褂 桃花袍 赤铜甲 霜银锁子甲 幽夜玄甲 金顶宝甲"),
    ("glove", 60, 400, "青竹护手 桃木护腕 赤铜拳套 霜银臂甲 幽夜利爪 金顶伏虎拳"),
    ("shoes", 25, 550, "青竹草鞋 桃花履 赤铜战靴 霜银踏雪靴 幽夜无影靴 金顶追云靴"),
    ("ring", 70, 300, "青竹指环 桃核戒 赤铜扳指 霜银寒玉戒 幽夜魔瞳戒 金顶乾坤戒"),
]
RANK_GROWTH = 1.45
QUALITY_GROWTH = 1.15

# Pieces that the code names by id, as (part, rank, quality): the tutorial's two gifts and the developer's set.
FIXED_IDS = {(1, 1, 1): 1, (3, 1, 1): 521} | {
    (part, 6, 6): piece for part, piece in zip(SIX, (48, 508, 568, 628, 688, 748))
}


def equipments():
    # Saved profiles hold these ids: once shipped, new pieces must take new ids and leave these alone.
    free_ids = (piece for piece in itertools.count(1) if piece not in FIXED_IDS.values())
    rows = []
    for rank, part, quality in itertools.product(SIX, SIX, SIX):
        icon, attack, life, names = PARTS[part - 1]
        factor = RANK_GROWTH ** (rank - 1) * QUALITY_GROWTH ** (quality - 1)
        piece = FIXED_IDS.get((part, rank, quality)) or next(free_ids)
        stats = round(attack * factor), int(round(life * factor, -1))
        rows.append((piece, names.split()[rank - 1], "通用", part, rank, quality, *stats, f"{icon}_{rank}", 1))
    write(
        "CfgEquipments",
        "id:int:编号 name:string:名称 character:string:角色 part:int:部位 rank:int:阶 quality:int:品质"
        " attack:int:攻击力 life:int:生命值 icon:string:图标 isuse:int:可掉落",
        sorted(rows),
    )


def strengthening():
    def gold(level):
        return int(round(80 + 25 * level + 2.5 * level**2, -1))

    write(
        "CfgEquipmentEnhance",
        "id:int:编号 enhanceLevel:int:强化等级 coinConsume:int:金币 scrollConsume:int:卷轴",
        numbered((level, gold(level), level + level**2 // 10) for level in range(1, 51)),
    )


def conversion():
    scrolls = (2, 3, 5, 8, 14, 24)
    write(
        "CfgEquipmentConvert",
        "id:int:编号 rank:int:阶 quality:int:品质 convert_num:int:卷轴",
        numbered((rank, quality, rank * scrolls[quality - 1]) for rank in SIX for quality in SIX),
    )


# Name and first buff id of each group. Groups 1 and 2 must be attack and life.
ADDITIONS = [
    ("攻击力提升", 209), ("生命值提升", 1050), ("受到伤害降低", 904), ("对首领伤害提升", 1100), ("近战伤害减免", 909),
    ("远程伤害减免", 914), ("金币掉落提升", 1150), ("暴击率提升", 454), ("暴击伤害提升", 504),
]
STRENGTH_WEIGHTS = (40, 28, 18, 10, 4)


def additions():
    write(
        "CfgEquipmentAddition",
        "id:int:编号 name:string:名称 group:int:组 buff:int:效果 weight:int:权重",
        numbered(
            (name, group, first_buff + strength, weight)
            for group, (name, first_buff) in enumerate(ADDITIONS, 1)
            for strength, weight in enumerate(STRENGTH_WEIGHTS)
        ),
    )


# Kind: icon, levels, the gain of one level in each storey, and the name in each storey.
TALENTS = {
    1: ("attack", 5, (12, 18, 28, 42, 64, 96), "马步冲拳 力劈华山 开碑裂石 排山倒海 气贯长虹 天下无双"),
    2: ("life", 5, (120, 180, 280, 420, 640, 960), "强身健体 铜筋铁骨 铁布衫 金钟罩 生生不息 金刚不坏"),
    3: ("crit", 2, (0.01,) * 6, "眼疾手快 见缝插针 一针见血 洞若观火 百步穿杨 一击必杀"),
    4: ("idle", 3, (0.02,) * 6, "闭目养神 晨钟暮鼓 细水长流 积少成多 坐享其成 梦中修行"),
    9: ("startskill", 1, (1,) + (0,) * 5, "先发制人"),
    7: ("ultimate", 3, (0.03,) * 6, "气沉丹田 蓄势待发 行云流水 内力深厚 真气护体 天人合一"),
    8: ("discount", 2, (0,) + (0.03,) * 5, "- 精打细算 熟能生巧 能工巧匠 炉火纯青 鬼斧神工"),
}
FLAT_KINDS = (1, 2)  # these add up over the storeys; the other kinds replace the last storey's value
LEVEL_COLUMNS = 20


def talents():
    rows = []
    for storey, (kind, (icon, levels, gains, names)) in itertools.product(SIX, TALENTS.items()):
        if gain := gains[storey - 1]:
            start = 0 if kind in FLAT_KINDS else levels * sum(gains[: storey - 1])
            values = [f"{start + gain * level:.4g}" for level in range(1, levels + 1)]
            rows.append((names.split()[storey - 1], storey, icon, kind, levels, *values, *[0] * (LEVEL_COLUMNS - levels)))
    write(
        "CfgTalent",
        "id:int:编号 name:string:名称 tier:int:层 icon:string:图标 effect_type:int:效果 max_level:int:等级上限"
        + "".join(f" lv_{level}:float:{level}级" for level in range(1, LEVEL_COLUMNS + 1)),
        numbered(rows),
    )


if __name__ == "__main__":
    equipments()
    strengthening()
    conversion()
    additions()
    talents()
