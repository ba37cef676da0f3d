/*
 * Charges along a lane that is measured and shown beforehand. begin() fills the lane and leads to
 * BumpToTarget(), which moves the monster while Update() looks for the hit. `atkSeq` holds first
 * the wind-up and then the run, so CancelBump() can stop either, and setBumping() keeps the flag
 * and the body's collider in step.
 */
#include "enemies/skills/SkillDashControl.h"

#include "config/tables/SkillTables.h"
#include "core/log/Debugger.h"
#include "enemies/Blows.h"
#include "enemies/Monster.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

// Shares of the row's `dash_distance`, or of the way to the wall.
constexpr float kReachShare = 0.6f, kRunShare = 0.8f;
/// A wall nearer than this does not shorten the charge.
constexpr float kMinSprintDis = 2;
constexpr float kRecoverySeconds = 0.3f;

constexpr Vec3 kBoxSize{10, 19, 10};
constexpr float kCapsuleRadius = 3;

}  // namespace

// The Move must name a warning and a blow effect, as this skill uses both at every charge.
SkillDashControl::SkillDashControl(Monster& owner, const Move& move, const DashStyle& style)
    : Skill(owner, move),
      row(CfgSkillDash::byId(move.id)),
      style(style),
      warning(owner.node().at(move.warning)),
      body(owner.node().require<Collider>()) {}

float SkillDashControl::coolTime() const {
    return row.cool_time;
}

float SkillDashControl::reach() const {
    return row.dash_distance * kReachShare;
}

void SkillDashControl::begin() {
    owner.isAtking = true;
    faceHero();
    InitDashHint();
    windUp();
    atkSeq.replace(
        owner.sequence().wait(style.pause).then(warning.fillOver(row.prepare_time)).call([this] { BumpToTarget(); }));
}

void SkillDashControl::InitDashHint() {
    // With a `dash_distance` of 10 and a clear way of 10, the run is 8 long, while the skill
    // starts from 6 away, so it carries past the hero. The bar adds half of `crash_area` because
    // the hit reaches that far beyond the stopping point.
    distance = owner.CalRayDistance(owner.node().forward(), row.dash_distance, kMinSprintDis) * kRunShare;
    warning.showBar(distance + row.crash_area / 2, row.crash_area);
}

void SkillDashControl::UpdateBumpHint() {
    // Each call adds one step's share of `prepare_time`: with steps of 0.02 seconds, a preparation
    // of 1 second takes 50 calls.
    if (warning.fillBy(kPhysicsStep / row.prepare_time))
        BumpToTarget();
}

// It takes the same time however far it goes, so a charge that a wall cuts short is slower.
void SkillDashControl::BumpToTarget() {
    warning.hide();
    playSound(row.audio_dash);
    playEffect(*blowEffect);
    hasHurt = false;
    setBumping(true);

    Node& node = owner.node();
    const float bumpTime = row.dash_distance / row.dash_speed;
    // The goal is worked out in the parent's space, as moveLocalTo() expects.
    const Vec3 goal = node.localPosition() + node.localRotation() * kForward * distance;
    atkSeq = owner.sequence().then(node.moveLocalTo(goal, bumpTime).ease(Ease::InOutSine)).call([this] {
        setBumping(false);
    });
    // This timer is separate from `atkSeq`, so CancelBump() does not stop it, and the skill still
    // ends 0.3 seconds after the planned run time.
    owner.after(bumpTime + kRecoverySeconds, [this] { end(); });
}

void SkillDashControl::Update() {
    // A `crash_area` of 4 hits within 2 units of the monster's position. `hasHurt` is cleared only
    // when the next run starts.
    if (isBumping && !hasHurt && heroDistance(owner.position()) < row.crash_area / 2) {
        hasHurt = true;
        owner.hitHero(row.dmg_times, AttackType::Other);
    }
}

void SkillDashControl::OnTriggerEnter(const Collider& other) const {
    Debugger::Log("dash on tri..{} {}", other.node().name, body->isTrigger());
}

void SkillDashControl::CancelBump() {
    atkSeq.kill();
    // Killing the sequence also drops its closing call, so the body has to be restored here.
    setBumping(false);
}

void SkillDashControl::reset() {
    hideEffects();
    warning.hide();
    CancelBump();
}

void SkillDashControl::setBumping(bool value) {
    isBumping = value;
    body->setTrigger(value);
    // A box body on a back map keeps its enabled state as it is; any other body is switched on.
    if (!owner.isBackMap || !dynamic_cast<BoxCollider*>(body.get()))
        body->setEnabled(true);
    SetColiderWidth(value || style.staysWide);
}

void SkillDashControl::SetColiderWidth(bool wide) {
    // Only the x size of a box changes: a `crash_area` of 10 makes it 14. A capsule's radius is
    // divided by the monster's scale to cancel it, so the same area gives 2.48 at scale 1 and 1.24
    // at scale 2. Other kinds of collider are left alone.
    if (auto* box = dynamic_cast<BoxCollider*>(body.get()))
        box->setSize({wide ? row.crash_area * 1.3f + 1 : kBoxSize.x, kBoxSize.y, kBoxSize.z});
    else if (auto* capsule = dynamic_cast<CapsuleCollider*>(body.get()))
        capsule->setRadius(wide ? row.crash_area * 0.62f * 0.4f / ownerScale() : kCapsuleRadius);
}
