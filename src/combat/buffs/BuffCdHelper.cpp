/*
 * Runs countdowns by key and recycles them through a pool. Update first recycles the keys that ran
 * out in the step before, then counts the rest down and notes those that end now. Plain cooldowns
 * and buffs share the map, and a buff is undone by its Clear.
 */
#include "combat/buffs/BuffCdHelper.h"

#include "combat/buffs/ActiveBuffs.h"
#include "engine/time/GameTime.h"

void BuffCd::Update() {
    // A negative time that was set by Refresh never counts down, which is how kForGood works.
    if (findish || lifeTime < 0)
        return;
    lifeTime -= engine::deltaTime();
    findish = lifeTime <= 0;
}

void BuffCd::Refresh(float seconds) {
    lifeTime = seconds;
    findish = false;
}

void ActiveBuff::Clear() {
    // Hide works on the owner, so it has to come before the owner is dropped.
    Hide();
    owner = nullptr;
    BuffCd::Clear();
}

void BuffCdHelper::AddBuffCd(int type, float seconds) {
    if (!find(type))
        (buffCD[type] = QuotedPool::Get<BuffCd>())->Refresh(seconds);
}

bool BuffCdHelper::CheckCd(int type) const {
    const BuffCd* entry = find(type);
    // An entry that has run out no longer counts, though it still holds its key.
    return entry && !entry->findish;
}

void BuffCdHelper::StopBuffCd(int type) {
    if (BuffCd* entry = find(type))
        entry->Stop();
}

void BuffCdHelper::ResumeBuffCd(int type) {
    if (BuffCd* entry = find(type))
        entry->Resume();
}

void BuffCdHelper::StopAll() {
    StopBuffCd(CircleBall::kKey);
}

void BuffCdHelper::ResumeAll() {
    ResumeBuffCd(CircleBall::kKey);
}

void BuffCdHelper::RemoveBuffCd(int type) {
    if (auto entry = buffCD.extract(type))
        removed.push_back(std::move(entry.mapped()));
}

void BuffCdHelper::Update() {
    for (const int type : std::exchange(recyList, {}))
        recycle(type);
    for (const auto& [type, entry] : buffCD) {
        entry->Update();
        // Erasing here would break the loop over the map, so the key is only noted. If it is gone
        // by the next step, recycle does nothing.
        if (entry->findish)
            recyList.push_back(type);
    }
}

void BuffCdHelper::clear() {
    while (!buffCD.empty())
        recycle(buffCD.begin()->first);
    for (std::unique_ptr<BuffCd>& entry : std::exchange(removed, {}))
        QuotedPool::Return(std::move(entry));
}

BuffCd* BuffCdHelper::find(int type) const {
    const auto found = buffCD.find(type);
    return found == buffCD.end() ? nullptr : found->second.get();
}

void BuffCdHelper::recycle(int type) {
    if (auto entry = buffCD.extract(type))
        QuotedPool::Return(std::move(entry.mapped()));
}
