#pragma once

#include <vector>

#include "config/tables/GrowthTables.h"
#include "profile/TalentUp.h"
#include "profile/records/ItemData.h"
#include "profile/records/ProfileRecords.h"

/// A talent of the current storey, with the level that it has reached.
struct Talent {
    const CfgTalent& row;
    int level;

    TalentKind kind() const { return TalentKind(row.within("effect_type", row.effect_type, 1, int(TalentKind::Last))); }
    bool isFull() const { return level >= row.max_level; }
};

/// The storey of talents that the player is on: the rules and the saved state behind the talent page.
class TalentStorey {
public:
    static constexpr const char* kStoreyKey = "talentStorey";
    static constexpr const char* kTalentsKey = "storeycfgTalentsstrId";

    /// Takes the saved storey, or the first for a new player.
    void load();
    /// Saves the storey and its levels, and counts the storey for the achievement.
    void SaveTalentInfo() const;
    /// Unlearns the talents of that storey, and goes back to the number 1. Their effects stay.
    void CleanTalentInfo(int storey);

    int number() const { return talentNum; }
    /// Books for one upgrade.
    ItemData price() const;
    int size() const { return int(storeyTalentsId.size()); }
    Talent operator[](int position) const;

    bool isComplete() const;
    bool isLast() const;
    /// The saved storey is the last, and full: books buy nothing more. Reads without saving.
    static bool isEverythingLearned();
    /// Whether the level that guards the next storey has been cleared.
    bool IsNextLevel() const;
    void openNext();

    /// The position of a random talent. Full ones are drawn again, but only so often: it may be one of them.
    int pick() const;
    /// Pays for the talent's next level and grants its effect. A full talent costs nothing and stays as it is.
    void UpTalent(int position);

private:
    const CfgTalentUpgrade* upgradeRow() const;
    void savePrice() const;
    void SavecfgTalents(int storey);

    int talentNum = 1;
    std::vector<TalentInfo> storeyTalentsId;
};
