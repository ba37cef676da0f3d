#pragma once

#include "support/GameTest.h"

/// The game on small tables with round numbers, so that results can be worked out by hand and tuning breaks no test.
class RulesTest : public GameTest {
protected:
    // The ids of its equipment. The first two and the last are weapons.
    static constexpr int kStick = 1, kSword = 2, kEpicHat = 3, kLegendRing = 4, kDivineRing = 5, kRankTwoStick = 6;
    // The ids of its extra attributes.
    static constexpr int kAttack10 = 1, kAttack20 = 2, kLife50 = 3, kCoins25 = 4;

    RulesTest() {
        table("CfgCommon", "id,value", "7,5 8,180 12,1.1 15,3 16,2 18,300 22,30 30,60 31,600");
        table("CfgCharacters", "id,attack,life,show_model,headicon", "1,100,1000,roletufka,head_tufka");
        table("CfgEquipments", "id,part,rank,quality,attack,life,icon,isuse",
              "1,1,1,1,30,90,weapon_1,1 2,1,1,2,120,0,weapon_1,1 3,2,1,4,0,500,hat_1,1 4,6,1,5,50,200,ring_1,1 "
              "5,6,1,6,60,300,ring_1,1 6,1,2,1,30,90,weapon_2,1 7,1,1,1,1,1,weapon_1,0");
        table("CfgEquipmentAddition", "id,name,group,buff,weight",
              "1,攻,1,209,3 2,攻,1,210,0 3,命,2,1050,1 4,金,7,1150,1");
        table("CfgBuffAttackUp", "id,value", "209,0.1 210,0.2");
        table("CfgBuffHpIncrease", "id,value", "1050,0.5");
        table("CfgBuffLevelCoinUp", "id,value", "1150,0.25");
        table("CfgEquipmentEnhance", "id,coinConsume,scrollConsume", "1,101,2 2,200,3");
        table("CfgEquipmentDrop", "id,equipment_rank,weight_commom,weight_superior,weight_divine",
              "1,1,3,1,0 2,1,0,0,10 3,1,0,0,0 4,9,1,0,0");
        table("CfgQuest", "id,type,times,activereward", "1,4,5,60 2,6,20,50 3,12,1,50");
        table("CfgAchieve", "id,group,type,times", "1,2,20,100 2,2,20,200 3,1,1,3 4,3,17,2 5,4,16,2");
    }

    /// `rows` have spaces between them.
    void table(const std::string& name, std::string_view columns, std::string rows) {
        std::ranges::replace(rows, ' ', '\n');
        content.write("GameConfig/" + name + ".csv", fmt::format("{0}\n{0}\n{0}\n{1}\n", columns, rows));
    }

    static EquipData give(int id, std::vector<int> extraAttrIDs = {}) {
        EquipData piece(id);
        piece.extraAttrIDs = std::move(extraAttrIDs);
        goods().AddOrUpdateEquip(piece);
        return piece;
    }
};
