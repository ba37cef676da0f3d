#include "config/ConfigError.h"
#include "config/rules/TableRules.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

namespace {

/// A base of its own, so that the folder outlives the engine.
struct Overlay {
    /// Files written here before their first use take the place of the shipped ones.
    ScratchFolder content;
};

/// The shipped tables, with the wolf of the great sword, whose sweep of 120 calls for the warning "hintObj2", written
/// anew with that child given as `warning`.
class WarningRulesTest : protected Overlay, public EngineTest {
protected:
    WarningRulesTest() : EngineTest({.contentOverlays = {content.path()}}) {}

    void giveWolf(std::string_view warning) const {
        content.write("Prefabs/Characters/lang_dadao.json", fmt::format(R"({{
  "params": {{"model": "lang_dadao", "root": 1, "size": 0.92}},
  "extends": "Prefabs/Characters/Parts/monster",
  "with": {{"model": "$model", "root": "$root", "size": "$size"}},
  "CapsuleCollider": {{"radius": 2.2, "height": 8, "center": [0, 4, 0]}},
  "Body": {{}},
  "OneEyeWolf": {{"_type": 3}},
  "children": [
    {{"name": "atkEff", "extends": "Prefabs/Characters/Effects/jab", "with": {{"root": "$root", "reach": 8, "delay": 0.6}}}},
    {},
    {{"name": "setorEff", "extends": "Prefabs/Characters/Effects/gather", "with": {{"root": "$root"}}}},
    {{"name": "blowEff", "extends": "Prefabs/Characters/Effects/sweep"}}
  ]
}})",
                                                                        warning));
    }
    static std::set<std::string> faults() {
        FaultReport report;
        checkTableRules(report);
        return report.faults();
    }
};

TEST_F(WarningRulesTest, AChildWithoutANameOfItsOwnIsFoundByTheNameOfTheTemplateThatItExtends) {
    content.write("Prefabs/Characters/Warnings/hintObj2.json", R"({"extends": "Prefabs/Characters/Warnings/round"})");
    giveWolf(R"({"extends": "Prefabs/Characters/Warnings/hintObj2"})");
    EXPECT_THAT(faults(), testing::IsEmpty());
    EXPECT_NO_THROW(requireTablesHoldTogether());
}

TEST_F(WarningRulesTest, AChildWithoutANameOfItsOwnTakesNoOtherNameThanItsTemplates) {
    giveWolf(R"({"extends": "Prefabs/Characters/Warnings/round"})");
    const std::string told =
        "GameConfig/CfgSkillSectorhit.csv: id 201, column \"hit_angle\": 120 calls for the warning \"hintObj2\", which "
        "the model lang_dadao lacks: add a child \"hintObj2\" at the root of Prefabs/Characters/lang_dadao.json";
    EXPECT_THAT(faults(), testing::ElementsAre(testing::StartsWith(told)));
    EXPECT_THROW(requireTablesHoldTogether(), BrokenTable);
}

}  // namespace
