/*
 * Writes single talent values into the manager's `talentUpItem`, saves the record, and can log it.
 * The start-up loads must have run before a value is set.
 */
#include "profile/TalentUp.h"

#include "core/log/Debugger.h"
#include "engine/storage/SaveStore.h"
#include "profile/MyGameMgr.h"

using namespace engine;

// Both checks stand before the write, so a refused call changes neither the record in memory nor
// the saved one.
void TalentUp::set(float TalentUpItem::*talent, float data) {
    MyGameMgr& game = MyGameMgr::Instance();
    // Before the start-up loads, saving would put blanks in the place of the player's talents.
    if (!game.isProfileLoaded())
        throw std::logic_error("MyGameMgr.Instance.talentUpItem为空！");
    if (data < 0)
        throw std::invalid_argument("传入的参数小于0！");
    game.talentUpItem.*talent = data;
    // The whole record is stored under one key, so the other talents are written again with it.
    SaveStore::get().save(KeyType::talentUpItem, game.talentUpItem);
}

void TalentUp::debuginfo() const {
    const TalentUpItem& talents = MyGameMgr::Instance().talentUpItem;
    Debugger::Log("暴击率: {}", talents.crit);
    Debugger::Log("挂机收益: {}", talents.uponhook);
    Debugger::Log("降低降低受到的近战伤害: {}", talents.downclosecombat);
    Debugger::Log("降低受到的远程伤害: {}", talents.downremote);
    Debugger::Log("提升必杀技能量积攒速度: {}", talents.upuniqueskill);
    Debugger::Log("降低装备强化的金币消耗: {}", talents.downequipcoin);
    Debugger::Log("开局可以选择一次技能: {}", talents.startchooseskill);
}
