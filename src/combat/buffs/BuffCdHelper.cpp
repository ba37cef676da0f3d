#include "combat/buffs/BuffCdHelper.h"

#include "engine/time/GameTime.h"

void BuffCd::Update() {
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
    return entry && !entry->findish;
}

void BuffCdHelper::StopAll() {
    for (const auto& [type, entry] : buffCD)
        entry->Stop();
}

void BuffCdHelper::ResumeAll() {
    for (const auto& [type, entry] : buffCD)
        entry->Resume();
}

void BuffCdHelper::Update() {
    for (const int type : std::exchange(recyList, {}))
        recycle(type);
    for (const auto& [type, entry] : buffCD) {
        entry->Update();
        if (entry->findish)
            recyList.push_back(type);
    }
}

void BuffCdHelper::clear() {
    while (!buffCD.empty())
        recycle(buffCD.begin()->first);
}

BuffCd* BuffCdHelper::find(int type) const {
    const auto found = buffCD.find(type);
    return found == buffCD.end() ? nullptr : found->second.get();
}

void BuffCdHelper::recycle(int type) {
    if (auto entry = buffCD.extract(type))
        QuotedPool::Return(std::move(entry.mapped()));
}
