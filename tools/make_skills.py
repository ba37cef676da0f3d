#!/usr/bin/env python3
"""Writes CfgAbility, CfgAbilityRandom and CfgAbilityComb. The descriptions take their numbers from the CfgBuff* tables,
so run it again after changing those."""
import csv
from pathlib import Path
from string import Formatter

TABLES = Path(__file__).resolve().parents[1] / "content" / "GameConfig"
LEVELS = 4

# In a text, {column} is a number of the buff's row, and {column:%} that fraction as a percentage.
# A card shows each clause on a line of its own, which holds seven characters.
# group, icon, first buff, priority (lowest is recommended), name, text of the card, text of the details
SKILLS = [
    (11, "fire_wave", 1, 1, "烈焰斩", "攻击时{chance:%}概率，斩出一道火浪，造成{dmg_times:%}伤害",
     "攻击时有{chance:%}的概率向前斩出一道火浪，对沿途的敌人造成攻击力{dmg_times:%}的伤害。每{cd}秒最多一次。"),
    (12, "fire_roll", 600, 3, "爆炎步", "翻滚引发爆炸，造成{dmg_times:%}伤害",
     "每次翻滚都会引发爆炸，对{radius}步之内的敌人造成攻击力{dmg_times:%}的伤害。"),
    (13, "fire_ball", 400, 1, "流火珠", "火球绕身飞旋，造成{dmg_times:%}伤害",
     "火球一刻不停地绕身飞旋，对碰到的敌人造成攻击力{dmg_times:%}的伤害。"),
    (14, "fire_attack", 200, 2, "赤焰刃", "烈火淬刀，攻击力提升{value:%}", "以烈火淬炼刀锋，攻击力提升{value:%}。"),
    (15, "fire_rage", 300, 4, "怒火焚心", "生命越低，攻击力越高，最多提升{max_grow:%}",
     "每损失{life_reduce:%}的生命，攻击力提升{dmg_grow:%}，最多提升{max_grow:%}。"),
    (16, "fire_crit", 500, 4, "崩山劲", "力贯千钧，暴击伤害，提升{value:%}", "力贯千钧，暴击时额外造成攻击力{value:%}的伤害。"),
    (21, "ice_wave", 5, 1, "寒月斩", "攻击时{chance:%}概率，斩出一弯冰刃，造成{dmg_times:%}伤害",
     "攻击时有{chance:%}的概率向前斩出一弯冰刃，对沿途的敌人造成攻击力{dmg_times:%}的伤害。每{cd}秒最多一次。"),
    (22, "ice_armor", 900, 3, "玄冰甲", "受到的伤害，降低{value:%}",
     "寒冰凝成铠甲，受到的伤害降低{value:%}；抵挡近战和远程攻击时再降低一次。"),
    (23, "ice_life", 700, 2, "冰心诀", "生命上限，提升{value:%}", "生命上限提升{value:%}，习得时立即回复同样多的生命。"),
    (24, "ice_guard", 650, 4, "凝霜护体", "翻滚时，获得{last_time}秒无敌，冷却{interval_time}秒",
     "翻滚时霜气护体，{last_time}秒内不受任何伤害。每{interval_time}秒最多一次。"),
    (25, "ice_spring", 850, 3, "天山雪莲", "每闯过一关，回复{value:%}生命", "每闯过一关，回复生命上限{value:%}的生命。"),
    (26, "ice_focus", 250, 3, "傲雪锋", "生命高于{life_limit:%}时，攻击力提升{value:%}",
     "气定神闲，刀锋愈利。生命高于{life_limit:%}时，攻击力提升{value:%}。"),
    (31, "thunder_roll", 604, 3, "惊雷步", "翻滚召来落雷，造成{dmg_times:%}伤害",
     "每次翻滚都会召来落雷，对{radius}步之内的敌人造成攻击力{dmg_times:%}的伤害。"),
    (32, "thunder_speed", 150, 2, "疾电连斩", "刀快如电，出招速度，提升{value:%}", "刀快如电，连招的速度提升{value:%}。"),
    (33, "thunder_crit", 450, 2, "雷霆一击", "雷光附刃，暴击率提升{value:%}", "雷光附上刀锋，暴击率提升{value:%}。"),
    (34, "thunder_frenzy", 100, 4, "奔雷战鼓", "暴击后{last_time}秒内，攻击间隔，缩短{value:%}",
     "每次暴击都擂响战鼓，{last_time}秒内攻击间隔缩短{value:%}。"),
    (35, "thunder_reflect", 750, 5, "电光镜", "受到远程攻击时，反击{value:%}伤害",
     "被远程攻击命中时，一道雷电劈向出手的敌人，造成攻击力{value:%}的伤害。"),
    (36, "thunder_weak", 1000, 3, "电眼识隙", "看破弱点，暴击率提升{value:%}",
     "一眼看破敌人的弱点，暴击率提升{value:%}，可与雷霆一击叠加。"),
    (41, "poison_roll", 608, 3, "毒菇步", "翻滚炸开毒雾，造成{dmg_times:%}伤害",
     "每次翻滚都会炸开大片毒雾，对{radius}步之内的敌人造成攻击力{dmg_times:%}的伤害。"),
    (42, "poison_dot", 50, 2, "蚀骨散", "命中使敌人中毒，每{dmg_time}秒，受到{dmg_times:%}伤害",
     "刀锋命中的敌人中毒{last_time}秒，每{dmg_time}秒受到攻击力{dmg_times:%}的伤害。"),
    (43, "poison_slow", 54, 4, "蜗行咒", "命中使敌人迟缓，攻击间隔，延长{value:%}",
     "刀锋命中的敌人变得迟缓，{last_time}秒内攻击间隔延长{value:%}。"),
    (44, "poison_weaken", 58, 4, "软筋散", "命中使敌人虚弱，伤害降低{value:%}",
     "刀锋命中的敌人浑身无力，{time}秒内造成的伤害降低{value:%}。"),
    (45, "poison_thorns", 350, 4, "毒棘甲", "受到近战攻击时，反击{dmg_times:%}伤害",
     "被近战攻击命中时，毒刺扎向出手的敌人，造成攻击力{dmg_times:%}的伤害。"),
    (46, "poison_leech", 800, 3, "炼蛊葫芦", "击败敌人时，有{rate:%}概率，回复{value:%}生命",
     "每击败一个敌人，有{rate:%}的概率回复生命上限{value:%}的生命。"),
]

# By element: the buff and text for three skills, and for six.
COMBINATIONS = [
    (1450, "烈焰斩的伤害提升{value:%}", 1105, "对首领的伤害提升{value:%}"),
    (1200, "敌人的飞行物减速{value:%}", 854, "首领登场前回复{value:%}生命"),
    (1250, "翻滚距离增加{value:%}", 62, "命中时{chance:%}概率麻痹敌人{time}秒"),
    (1300, "中毒、迟缓和虚弱延长{value}秒", 1301, "中毒、迟缓和虚弱永不消退"),
]


def rows(table):
    _, names, _, *cells = csv.reader((TABLES / f"{table}.csv").open(encoding="utf-8"))
    return [dict(zip(names, row)) for row in cells]


def buff(number):
    """Its row; for an addition, together with the row of the debuff that it inflicts."""
    kind = next(row for row in rows("CfgBuffList_BUFF") if int(row["id_from"]) <= number <= int(row["id_end"]))
    row = next(row for row in rows(kind["name"]) if int(row["id"]) == number)
    return row | buff(int(row["buff_id"])) if kind["name"] == "CfgBuffAttackAddition" else row


class Stressed(Formatter):
    def format_field(self, value, unit):
        return f"<color=#C8640A>{abs(float(value)) * (100 if unit else 1):g}{unit}</color>"


def describe(text, number):
    return Stressed().format(text, **buff(number))


def write(table, captions, names, types, cells):
    lines = [captions, names, types] + [",".join(map(str, row)) for row in cells]
    (TABLES / f"{table}.csv").write_text("\n".join(lines) + "\n", encoding="utf-8")


write("CfgAbility", "编号,名称,元素,技能组,增益,图标,简介,详情", "id,name,type,group,buff,icon,text,text_detail",
      "int,string,int,int,int,string,string,string",
      [(group * 100 + n, name, group // 10, group, first + n, icon, describe(text, first + n), describe(detail, first + n))
       for group, icon, first, _, name, text, detail in SKILLS for n in range(LEVELS)])
write("CfgAbilityRandom", "编号,一级技能,名称,元素,推荐顺位", "id,skillid,str,type,priority", "int,int,string,int,int",
      [(n, group * 100, name, group // 10, priority) for n, (group, _, _, priority, name, _, _) in enumerate(SKILLS, 1)])
write("CfgAbilityComb", "编号,元素,三件增益,六件增益,三件说明,六件说明", "id,type,buff_3,buff_6,text_3,text_6",
      "int,int,int,int,string,string",
      [(n, n, three, six, describe(text_3, three), describe(text_6, six))
       for n, (three, text_3, six, text_6) in enumerate(COMBINATIONS, 1)])
