#pragma once

/// The values of `MyGameMgr::guidecode`, each named for what the player is asked to do next. The row of CfgZGuideMask
/// with the same number holds its prompt. docs/tutorial.md tells which screen shows and advances which.
struct GuideStage {
    enum : int {
        Attack = 1,
        Roll,
        Ultimate,  ///< passed over: the roll advances twice
        OpenEquipment,
        WearAll,
        OpenWeapon,
        Strengthen,
        StrengthenAgain,
        StrengthenOnceMore,
        CloseStrengthening,
        HomeFromEquipment,
        StartSecondRun,
        OpenTalents,
        RaiseTalent,
        HomeFromTalents,
        StartLastRun,
        RetryFirstFight,    ///< a detour through the hub, back to `Attack`
        RetryFirstChapter,  ///< the same, back to `OpenEquipment`
        Finished = 100,
    };
};
