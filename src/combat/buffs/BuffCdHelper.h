#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/pools/QuotedPool.h"

class TufkaItem;

/// A countdown: a plain cooldown, or the base of a buff that is active while it runs.
class BuffCd : public IQuoted {
public:
    static constexpr float kForGood = -1;

    /// One physics step.
    virtual void Update();
    virtual void Stop() {}
    virtual void Resume() {}
    void Refresh(float seconds);
    void Clear() override { Refresh(0); }

    float lifeTime = 0;
    bool findish = false;
};

/// A buff that does something to the hero when it starts (`Show`) and undoes it when it ends.
/// Each kind has a `kKey` of its own, so at most one of a kind runs.
class ActiveBuff : public BuffCd {
public:
    void Clear() override;
    TufkaItem* owner = nullptr;

private:
    virtual void Hide() = 0;
};

/// The hero's cooldowns and active buffs, by key. An entry that has run out keeps its key for one more step.
class BuffCdHelper {
public:
    explicit BuffCdHelper(TufkaItem& owner) : owner(owner) {}

    /// Starts a cooldown, unless the key is taken.
    void AddBuffCd(int type, float seconds);
    /// Whether the key's countdown runs.
    bool CheckCd(int type) const;

    /// Starts a buff; one that runs is only prolonged, and keeps what it was shown with.
    template <class Buff, class... Data>
    Buff& OnBuff(float seconds, Data... data) {
        if (BuffCd* running = find(Buff::kKey)) {
            if (seconds >= running->lifeTime)
                running->Refresh(seconds);
            return static_cast<Buff&>(*running);
        }
        auto& buff = static_cast<Buff&>(*(buffCD[Buff::kKey] = QuotedPool::Get<Buff>()));
        buff.Refresh(seconds);
        buff.owner = &owner;
        buff.Show(data...);
        return buff;
    }

    /// Puts away what shows of a buff, and brings it back; its time runs on. A buff's key is its `kKey`.
    void StopBuffCd(int type);
    void ResumeBuffCd(int type);
    /// The same for all that must not show while the hero is dead.
    void StopAll();
    void ResumeAll();
    /// Frees a key without undoing its buff, which is left as it is until `clear`.
    void RemoveBuffCd(int type);

    /// One physics step.
    void Update();
    /// Ends everything, as the fight does.
    void clear();

private:
    BuffCd* find(int type) const;
    void recycle(int type);

    TufkaItem& owner;
    std::map<int, std::unique_ptr<BuffCd>> buffCD;
    std::vector<int> recyList;
    std::vector<std::unique_ptr<BuffCd>> removed;  ///< Kept alive: the contact registry may still point at one.
};
