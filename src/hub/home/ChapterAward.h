#pragma once

#include "engine/scene/Node.h"
#include "profile/records/ItemData.h"

struct CfgChapterReward;

/// The home page's track of awards for levels cleared. They are claimed one at a time, in table order.
class ChapterAward : public engine::Component {
public:
    static constexpr const char* awardidstr = "awardid";

    /// Shows the next award. The progress of the chapters has to be up to date.
    void Init();

private:
    void UpdateAwardShow();
    void Onaward();
    static bool isEarned(const CfgChapterReward& award);
    /// What the award pays: pieces, an item, gold and diamonds.
    static std::vector<ItemData> rewardsOf(const CfgChapterReward& award);
    void AwardIconMove(bool ismove);

    int awardid = 1;  ///< Of the next award; past the last once all are claimed.
    engine::Tween shaking;
};
