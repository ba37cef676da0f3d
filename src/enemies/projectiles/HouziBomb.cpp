/*
 * Runs a bomb through one throw: launch() starts the arc, fly() advances it at each physics step,
 * land() fills the warning, and explode() opens the trigger for half a second. Two callbacks
 * report back: one as the blast starts, the other when it is over and the bomb may be thrown
 * again.
 */
#include "enemies/projectiles/HouziBomb.h"

#include "config/MonsterSkills.h"
#include "config/tables/SkillTables.h"
#include "enemies/Blows.h"

using namespace engine;

namespace {

constexpr int kSkillId = MonsterSkills::kMonkeyBomb;
constexpr float kScale = 0.5f;
constexpr float kLoft = 3.5f;
constexpr float kBlastSeconds = 0.5f;

}  // namespace

const CfgSkillThrowBomb& HouziBomb::skill() {
    return CfgSkillThrowBomb::byId(kSkillId);
}

void HouziBomb::onCreate() {
    showItem = node().at("item");
    bombEff = node().at("bombEff");
    bombColr = node().require<SphereCollider>();
    // The trigger stays off except during the blast, so a bomb in flight or waiting cannot hurt
    // the hero.
    SetBombEnable(false);
    hint.emplace(node().at("hint"));
    flight.emplace(node()).verticalSpeed = kLoft;
}

void HouziBomb::launch(Throw toss, Callback onSpent) {
    attack = toss.attack;
    exploded = std::move(toss.onExplosion);
    spent = std::move(onSpent);

    node().setLocalScale(kScale);
    // Read anew at each throw, and in the node's own units, before kScale shrinks it.
    bombColr->setRadius(float(skill().dmg_radius));
    bombEff->hide();
    showItem->show();
    flight->SetParams(toss.staPos, toss.endPos, toss.flyTm, [this] { land(); });
    node().show();
}

void HouziBomb::land() {
    node().setRotation(kNoRotation);
    node().setLocalPosition(withY(node().localPosition(), LivingItem::curMapPosY));
    // The collider shrinks with its node and the ring has to match it: a dmg_radius of 20 at a
    // scale of 0.5 warns over 10.
    hint->showRound(bombColr->radius() * kScale);
    sequence().then(hint->fillOver(skill().waiting_time)).call([this] { explode(); });
}

void HouziBomb::explode() {
    showItem->hide();
    hint->hide();
    bombEff->show();
    playSound(skill().audio_shoot);
    SetBombEnable(true);
    after(kBlastSeconds, [this] {
        SetBombEnable(false);
        // Called without a test, so launch() must be given an onSpent. The trigger is off by then,
        // so the next throw starts harmless.
        spent();
    });
    // onExplosion may be left empty. It runs at the start of the blast, half a second before
    // spent().
    if (exploded)
        exploded();
}

void HouziBomb::onTriggerEnter(Collider& other) {
    // The thrower's roll times the row's factor: 100 at a dmg_times of 1.5 deals 150.
    if (belongsToHero(other))
        hurtHero(attack * skill().dmg_times);
}
