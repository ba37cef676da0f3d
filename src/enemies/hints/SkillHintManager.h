#pragma once

#include <list>
#include <stdexcept>

#include "core/pools/UnitPool.h"
#include "enemies/hints/SkillHint.h"

/// Runs the fight's telegraphs once a frame, kind by kind, and lends them their scene objects.
class SkillHintManager : public engine::Component {
public:
    /// The newest one.
    static inline engine::Ref<SkillHintManager> instance;

    /// Starts a fight with an empty pool.
    void InitData() { skillHintPool = UnitPool(kPoolSize); }

    /// Starts a telegraph of the class `Kind`, whose `OnPlay` gets the table row.
    template <class Kind, class Row>
    void PlaySkillHint(SkillHintType type, ISkillHintTriger& owner, const Row& row) {
        std::unique_ptr<Kind> hint = QuotedPool::Get<Kind>();
        hint->OnShow(type, owner);
        hint->OnPlay(row);
        m_SkillHintGroups[int(type)].push_back(std::move(hint));
    }

    /// True if the object can own a telegraph; throws otherwise.
    template <class Sender>
    static bool CheckError(const Sender& sender) {
        if (!dynamic_cast<const ISkillHintTriger*>(&sender))
            throw std::invalid_argument("only an ISkillHintTriger can own a telegraph");
        return true;
    }

    /// Group by group, each in the order of starting; those that closed in this frame are still there.
    std::vector<SkillHint*> GetAllSkillHint() const;
    void CloseAllSkillHint();

    /// A copy of that template under the manager's node, or null when the pool is full.
    engine::Node* GetSkillHintPerfab(std::string_view name);
    void ReturnSkillHintPerfab(const engine::Node& obj) { skillHintPool.GiveBackGameObject(obj); }

private:
    using SkillHintGroup = std::list<std::unique_ptr<SkillHint>>;
    static constexpr int kPoolSize = 60;

    void onCreate() override { instance = this; }
    void onFrame() override;
    static void releaseClosed(SkillHintGroup& group);

    std::array<SkillHintGroup, kSkillHintTypeCount> m_SkillHintGroups;
    UnitPool skillHintPool{kPoolSize};
};
