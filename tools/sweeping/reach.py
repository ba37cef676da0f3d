"""Which rows of the tables the tours' fights reach, and so are played on them rather than only to the first frame."""

# The chapters whose fights the tours play: chapter 1 on the fresh save, chapter 2 on the rich one.
FOUGHT = {"1", "2"}

# The rows that the tours reach beyond those that follow from the chapters fought (see `reached`). "*" is every row.
ROWS = {
    "CfgCommon": "*",  # each row is a setting of its own
    "CfgSound": "*",  # the hub, the shop and the fight play most of them
    "CfgStarUp": ["1"],  # the dog, whose stars the rich tour raises
    "CfgCheckIn": ["1"],  # the first day's sign-in
    "CfgCharacters": ["1"],  # the dog fights
    "CfgShopChest": ["1", "2", "3"],  # the boxes of the first three chapters, which the shop sells
    "CfgEquipmentEnhance": ["1"],  # the first strengthen
    "CfgTalentUpgrade": ["1"],  # the first talent storey
    "CfgAceSkill": "*",  # the ultimate, which autoplay uses
}


def ids(text):
    """The whole numbers of a list cell, whatever separates them."""
    return [part for part in text.replace("&", "|").replace("_", "|").split("|") if part.lstrip("-").isdigit()]


def column_of(table, name):
    return table.columns.index(name)


def reached(tables):
    """{table: set of row ids} that the tours' fights reach: the levels of the chapters fought, their rewards, the
    monster pools that their waves name, the monsters of those pools, and the skills of those monsters and of the dog,
    as the skill list's ranges of ids place them in their tables."""
    found = {name: set() for name in tables}

    def rows_of(name):
        table = tables[name]
        return [(row, [cell for cell, _ in found_cells]) for _, row, found_cells in table.rows()]

    def where(name, column, wanted):
        at = column_of(tables[name], column)
        return {row for row, values in rows_of(name) if at < len(values) and values[at] in wanted}

    for name in ("CfgLevel", "CfgLevelInfo", "CfgLevelReward"):
        found[name] |= where(name, "chapter_id", FOUGHT)
    for name in ("CfgOfflineReward", "CfgShopChest", "CfgChapterReward"):
        found[name] |= where(name, "chapter", FOUGHT)
    level = tables["CfgLevel"]
    for row, values in rows_of("CfgLevel"):
        if row in found["CfgLevel"]:
            for column in ("monster_list", "boss_adjoint"):
                found["CfgMonsterPool"] |= set(ids(values[column_of(level, column)]))
    pool = tables["CfgMonsterPool"]
    for row, values in rows_of("CfgMonsterPool"):
        if row in found["CfgMonsterPool"]:
            for column in ("monster_commom", "monster_elite", "monster_boss"):
                found["CfgMonsters"] |= set(ids(values[column_of(pool, column)]))
    skills = set()
    for name in ("CfgMonsters", "CfgCharacters"):
        table = tables[name]
        for row, values in rows_of(name):
            if row in found[name] or (name == "CfgCharacters" and row == "1"):
                skills |= set(ids(values[column_of(table, "skill")]))
    listing = tables["CfgSkillList"]
    for _, values in rows_of("CfgSkillList"):
        name = values[column_of(listing, "name")]
        least, most = int(values[column_of(listing, "id_from")]), int(values[column_of(listing, "id_end")])
        if name in found:
            found[name] |= {skill for skill in skills if least <= int(skill) <= most}
    return found
