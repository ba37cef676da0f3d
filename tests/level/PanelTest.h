#pragma once

#include "engine/ui/Text.h"
#include "level/LevelTest.h"

/// A fight whose panels a test reads and taps.
class PanelTest : public LevelTest {
protected:
    /// An active node; a miss throws.
    static engine::Node& shown(std::string_view path) {
        if (engine::Node* node = scene().find(path))
            return *node;
        throw std::runtime_error(fmt::format("{} is not shown", path));
    }
    static std::string textOf(std::string_view path) { return shown(path).require<engine::Text>().plainText(); }

    void tap(std::string_view path) {
        frames();
        const engine::Vec2 point = shown(path).rect().worldBounds().center();
        engine::Pointer::get().press(point);
        engine::Pointer::get().release(point);
        frames();
    }

    /// The first chapter's row of CfgLevelReward, from its column `coin` on.
    void writeRewards(std::string_view cells) const {
        content.write(
            "GameConfig/CfgLevelReward.csv",
            fmt::format("{0}\n{0}\n{0}\n1,1,{1}\n",
                        "id,chapter_id,coin,scroll,book,equipment_drop,equipment_times,equip_chance,coin_chance,"
                        "scroll_chance,book_chance,cion_drop,scroll_drop,book_drop",
                        cells));
    }
};
