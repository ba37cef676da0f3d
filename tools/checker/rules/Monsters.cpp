// The monsters' templates and skills agree with their rows and with what the code takes for granted.

#include "checker/Specimen.h"
#include "checker/Topics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/SkillTables.h"
#include "enemies/Monster.h"
#include "enemies/hints/SkillHint_bigPinwheel.h"
#include "enemies/hints/SkillHint_dartle.h"
#include "enemies/monsters/QuanWangHu.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipSet.h"
#include "engine/physics/Body.h"
#include "engine/render/shapes/GroundShape.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace checker {
namespace {

// Checks monsters by building their templates and running the game's own setup on them, then looks
// at what that shows. checkMonsters goes through the monster rows first, where checkTemplate joins
// the rules about the root, the clips and the warnings, and then through the skill rows with
// checkSkills. Effect names and wheel parts come from the skill classes themselves, so the checker
// looks for what those classes name.
constexpr float kCorpseSeconds = 1.5f;

// A node counts as hidden if it or a parent below the root is inactive; the root's own state is
// left out. The climb stops at the root alone, so the node has to lie beneath it.
bool startsHidden(const Node& node, const Node& root) {
    return &node != &root && (!node.active() || startsHidden(*node.parent(), root));
}

/// `own` are the clips and triggers that the monster's class plays, beside those of every creature.
void checkClips(Report& report, const std::string& place, Animator& animator,
                const std::vector<std::string_view>& own) {
    for (const char* clip : {"stand", "run", "hurt", "die", "float", "fly"})
        report.require(animator.has(clip), place, "there is no clip \"{}\"", clip);
    // The clip set is loaded by the name in the animator's fields, since the lengths and triggers
    // are read from the set itself.
    const ClipSet* clips = Resources::get().load<ClipSet>(fieldsOf(animator).at("clips").get<std::string>());
    if (!clips)
        return;
    for (const std::string_view name : own)
        report.require(clips->find(name) || clips->triggers.contains(name), place,
                       "there is no clip or trigger \"{}\", which its class plays", name);
    if (const Clip* death = clips->find("die"))
        report.require(death->length <= kCorpseSeconds, place, "the body is gone before its death has played");
}

/// Sets the monster up as the game does when it spawns one, which finds every child that its skills use: a missing
/// child is the template's fault, or that of the row that chose it.
std::vector<std::string_view> learnSkills(Report& report, const Specimen& specimen) {
    // A root without its Monster gives an empty list here, as checkTemplate reports that fault
    // itself.
    Monster* monster = specimen.root().get<Monster>();
    if (!monster)
        return {};
    // setUp has to come before animations() is asked, since it is what equips the monster with its
    // skills.
    report.attempt(specimen.path() + Template::kExtension, [&] { monster->setUp(); });
    return monster->animations();
}

void checkTemplate(Report& report, const Specimen& specimen) {
    Node& root = specimen.root();
    const std::string place = specimen.placeOf(root);
    report.require(root.get<Monster>() && root.get<Body>(), place, "a monster's root has its class and a Body");
    // The scale is compared with its own x on all axes: (2, 2, 2) passes and (2, 2, 1) does not.
    report.require(root.localScale() == Vec3(root.localScale().x) && root.localRotation() == kNoRotation, place,
                   "a monster's root is evenly scaled and not turned");
    // learnSkills runs the monster's setUp, so the checks below see the tree as setUp left it.
    checkClips(report, place, root.at<Animator>("look"), learnSkills(report, specimen));
    report.require(root.getAllBelow<QuanWangWave>().empty(), place, "a QuanWangWave would hurt beside the skills");
    for (const GroundShape* shape : root.getAllBelow<GroundShape>())
        report.require(startsHidden(shape->node(), root), specimen.placeOf(shape->node()), "a warning starts hidden");
}

void checkRow(Report& report, const CfgMonsters& row) {
    checkTemplate(report, Specimen("Prefabs/Characters/" + row.model));
}

void requireEffect(Report& report, const std::string& place, const std::string& name) {
    report.require(Resources::get().find("Prefabs/ExtraItem/" + name, Template::kExtension).has_value(), place,
                   "there is no effect {}", name);
}

// Faults are placed at the missile's row rather than the volley's, because the missile decides the
// effects' names. The burst is optional, and is checked when the missile has one.
void checkVolley(Report& report, const CfgSkillBurstShoot& row) {
    const auto& missile = GameCfgDataBase::GetConfigData<CfgMissile>(row.missile);
    requireEffect(report, placeOf(missile), SkillHint_dartle::bulletEffectOf(missile));
    if (const std::optional<std::string> burst = SkillHint_dartle::burstEffectOf(missile))
        requireEffect(report, placeOf(missile), *burst);
}

// Has no report to write to: a wheel that cannot be built or lacks a part can make itself known
// just by throwing, so the call belongs inside an attempt.
void checkWheel(const CfgSkillBigPinwheel& row) {
    const Specimen wheel("Prefabs/ExtraItem/" + row.effect_prepare);
    SkillHint_bigPinwheel::partsOf(wheel.root());
}

void checkSkills(Report& report) {
    for (const CfgSkillBigPinwheel& row : CfgSkillBigPinwheel::rows())
        report.attempt(placeOf(row), [&] { checkWheel(row); });
    for (const CfgSkillBurstShoot& row : CfgSkillBurstShoot::rows())
        report.attempt(placeOf(row), [&] { checkVolley(report, row); });
}

}  // namespace

void checkMonsters(Report& report) {
    for (const CfgMonsters& row : CfgMonsters::rows())
        report.attempt(placeOf(row), [&] { checkRow(report, row); });
    checkSkills(report);
}

}  // namespace checker
