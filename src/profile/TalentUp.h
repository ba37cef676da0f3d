/*
 * Offers one setter for each talent value, all of which pass through a single private function
 * that checks, stores and saves. A setter replaces the old value and does not add to it, so
 * callers pass the new total.
 */
#pragma once

#include "config/tables/GrowthTables.h"
#include "core/Singleton.h"
#include "profile/records/ProfileRecords.h"

/// Sets the values of `MyGameMgr::talentUpItem`, and saves it. A negative value throws `std::invalid_argument`.
class TalentUp : public Singleton<TalentUp> {
public:
    void ChangeCrit(float data) { set(&TalentUpItem::crit, data); }
    void ElevateOnHook(float data) { set(&TalentUpItem::uponhook, data); }
    void ReduceCloseCombatHarm(float data) { set(&TalentUpItem::downclosecombat, data); }
    void ReduceRemoteHarm(float data) { set(&TalentUpItem::downremote, data); }
    void UpUniqueSkillCharge(float data) { set(&TalentUpItem::upuniqueskill, data); }
    void DownEquipCoin(float data) { set(&TalentUpItem::downequipcoin, data); }
    void StartChooseSkill(float data) { set(&TalentUpItem::startchooseskill, data); }

    /// Logs the seven values.
    void debuginfo() const;

private:
    // The member pointer picks the field, so the checks and the save exist once for all setters.
    static void set(float TalentUpItem::*talent, float data);
};
