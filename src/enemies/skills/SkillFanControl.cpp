/*
 * Shoots a fan of arrows along lanes that fill first. The constructor makes one lane for each
 * angle, begin() fills them together, and LaunchArrow() passes the same angles to FoxArrowManage,
 * so arrows and lanes agree. `arrowsInAir` runs for the flight, blocks a second volley during it
 * and hides the lanes when it is over.
 */
#include "enemies/skills/SkillFanControl.h"

#include "config/NamedRows.h"
#include "config/tables/SkillTables.h"
#include "enemies/Blows.h"
#include "enemies/Monster.h"
#include "enemies/projectiles/FoxArrowManage.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kOvershoot = 1.12f;
constexpr float kLaneWidth = 2;
constexpr float kRecoverySeconds = 0.9f;

}  // namespace

SkillFanControl::SkillFanControl(Monster& owner, const Move& move)
    : Skill(owner, move),
      row(CfgSkillMultiShoot::byId(move.id)),
      hintAngArr(GetHintAngArr(row.missile_num, float(row.missile_angle))),
      arrHintObj(owner.node().at(move.warning)) {
    Node& first = arrHintObj->at("group1");
    for (const float angle : hintAngArr) {
        // The model's own "group1" serves as the first lane and is the pattern for the others,
        // each of which then gets its own name and angle.
        Node& lane = lanes.empty() ? first : instantiate(first, arrHintObj.get());
        lane.name = fmt::format("group{}", lanes.size() + 1);
        lane.setLocalRotation(fromYaw(angle));
        lanes.emplace_back(lane, "bg", "bg1");
    }
}

std::vector<float> SkillFanControl::GetHintAngArr(int extraArrows, float step) {
    std::vector<float> angles;
    // Four extra arrows at a step of 10 give -20, -10, 10, 20 and then one 0 from the resize.
    // Three give -10 and 10, since the halves round towards zero, and then two zeros. With none, a
    // single 0 is left.
    for (int i = -extraArrows / 2; i <= extraArrows / 2; ++i)
        if (i != 0)
            angles.push_back(step * float(i));
    angles.resize(size_t(extraArrows) + 1, 0);
    return angles;
}

std::vector<std::string_view> SkillFanControl::animations() const {
    std::vector<std::string_view> names = Skill::animations();
    // begin() uses both the clip, through windUp(), and the trigger.
    names.emplace_back(kAttackTrigger);
    return names;
}

float SkillFanControl::coolTime() const {
    return row.cool_time;
}

float SkillFanControl::flightDistance() const {
    return owner.rowRange() * kOvershoot;
}

void SkillFanControl::begin() {
    faceHero();
    windUp();
    owner.animator().setTrigger(kAttackTrigger);
    announceShot();

    Sequence filling = owner.sequence();
    for (Warning& lane : lanes) {
        lane.showBar(flightDistance(), kLaneWidth);
        // The tips sit inside the scaled monster, so the world distance is divided by its scale:
        // 11.2 at scale 2 becomes 5.6.
        for (const char* tip : {"up", "up1"})
            lane.node().at(tip).setLocalPosition(kForward * flightDistance() / ownerScale());
        lane.node().at("up1").hide();
        // Joined fills run side by side, so the shot follows one `prepare_time`, however many
        // lanes there are.
        filling.join(lane.fillOver(row.prepare_time));
    }
    arrHintObj->show();
    atkSeq.replace(filling.call([this] { LaunchArrow(); }));
}

void SkillFanControl::UpdateArrowHint() {
    bool full = false;
    // Each lane has to be stepped, so the loop does not leave early. They fill by equal steps, and
    // the last one's answer stands for all.
    for (Warning& lane : lanes)
        full = lane.fillBy(Warning::kFillStep);
    if (full)
        LaunchArrow();
}

void SkillFanControl::LaunchArrow() {
    // The end is set before the test for arrows in flight, so the skill finishes even when no new
    // volley is shot.
    owner.after(kRecoverySeconds, [this] { end(); });
    for (Warning& lane : lanes)
        lane.node().at("up1").show();
    if (arrowsInAir.pending())
        return;

    // A range of 10 at speed 20 with a bonus of 0.2 takes 0.4 seconds. The arrows cover 1.12 times
    // the range in that time.
    const float flyTm = owner.rowRange() / CfgMissile::byId(NamedRows::kArrowMissile).speed * (1 - missileSpeedBonus());
    playSound(row.audio_shoot);
    FoxArrowManage::Instance().LaunchMulArrow(owner, hintAngArr, flightDistance(),
                                              owner.CalCritHuntVal() * row.dmg_times, flyTm);
    arrowsInAir = owner.after(flyTm, [this] { arrHintObj->hide(); });
}

void SkillFanControl::reset() {
    // The lanes are children of this node, so hiding it hides them all.
    arrHintObj->hide();
}
