#pragma once

#include "combat/CombatComponents.h"
#include "combat/hero/TufkaItem.h"
#include "config/tables/LevelTables.h"
#include "enemies/EnemyComponents.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Pointer.h"
#include "level/LevelComponents.h"
#include "level/LevelManger.h"
#include "support/GameTest.h"

/// The real fight scene on the first chapter's map, with levels and waves that the test writes.
class LevelTest : public GameTest {
protected:
    /// The waves that a level can name. Monster 1 is a monkey, 21 an elite and 41 a boss.
    static constexpr const char* kWaves = R"(1,1,1,-1,-1,-1,-1,one monkey
2,1,5,-1,-1,-1,-1,five monkeys
3,-1,-1,21,2,-1,-1,two elites
4,-1,-1,-1,-1,41,1,a boss
6,1,12,-1,-1,-1,-1,more than the pool holds
)";

    void addComponents(engine::ComponentTypes& types) override {
        addCombatComponents(types);
        addEnemyComponents(types);
        addLevelComponents(types);
    }

    /// One entry for each level: its waves and its boss's escorts, as in "2|4,0". Its monsters are harmless.
    void writeChapter(const std::vector<std::string>& levels) const {
        std::string rows;
        for (size_t i = 0; i < levels.size(); ++i)
            rows += fmt::format("{0},1,{0},test,Chapter1,zj1,3|2,1,{1},1,0\n", i + 1, levels[i]);
        writeTable("CfgLevel",
                   "id,chapter_id,level_id,name,map_node,chapter_icon,monster_range,monster_elite_range,"
                   "monster_list,boss_adjoint,life_up,att_up",
                   rows);
        writeTable("CfgMonsterPool", "id,monster_commom,num_common,monster_elite,num_elite,monster_boss,num_boss,des",
                   kWaves);
    }

    void enterFight() {
        engine::SceneLoader::get().loadNow("Level");
        frames();
    }

    /// Plays until the hero stands in the first level, facing its first wave.
    void startFight(const std::vector<std::string>& levels, std::string_view switches = kNoTutorial) {
        writeChapter(levels);
        startGame(switches);
        enterFight();
        ASSERT_TRUE(playUntil([] { return hasArrivedIn(1); }));
    }

    /// Waves the skill pick away. False if it has not come true within that time.
    bool playUntil(const std::function<bool()>& holds, int seconds = 20) {
        for (int left = seconds * framesPerSecond; left > 0 && !holds(); --left) {
            frames();
            if (engine::Node* pick = scene().find("RandomSkillPanel")) {
                pick->hide();
                fight().SetGamePauseState(false);
            }
        }
        return holds();
    }

    static LevelManger& fight() { return *LevelManger::instance; }
    static TufkaItem& hero() { return *fight().tkItem; }
    static int monsterCount() { return int(fight().armyItems.size()); }
    static bool isShown(std::string_view path) { return scene().find(path) != nullptr; }
    static bool hasArrivedIn(int level) {
        return fight().curLevel == level && !fight().isGoNexting && monsterCount() > 0;
    }

    /// The oldest ones.
    static void kill(int count = 1) {
        for (int i = 0; i < count; ++i)
            fight().armyItems.at(0)->KillSelf();
    }
    static void killHero() { hero().ChangeHp(-hero().GetCurHp()); }

    /// Presses in the lower half of the screen, moves by `travel`, and lifts after that many frames.
    void touch(engine::Vec2 travel, int frameCount) {
        constexpr engine::Vec2 kThumb{400, 600};
        engine::Pointer::get().press(kThumb);
        engine::Pointer::get().move(kThumb + travel);
        frames(frameCount);
        engine::Pointer::get().release(kThumb + travel);
        frames();
    }

private:
    void writeTable(std::string_view name, std::string_view columns, std::string_view rows) const {
        content.write(fmt::format("GameConfig/{}.csv", name), fmt::format("{0}\n{0}\n{0}\n{1}", columns, rows));
    }
};
