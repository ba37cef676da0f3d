#pragma once

#include <array>

#include "config/Table.h"

/// The `part` and `quality` of CfgEquipments.
enum class EquipPartType { Null, Weapon, Hat, Clothes, Glove, Shoes, Ring };
enum class EquipmentQuality { Null, Commom, Superior, Excellent, Epic, Legend, Divine };

inline constexpr std::array kEquipParts = {EquipPartType::Weapon, EquipPartType::Hat,   EquipPartType::Clothes,
                                           EquipPartType::Glove,  EquipPartType::Shoes, EquipPartType::Ring};

/// A piece of equipment of one part, rank and quality.
struct CfgEquipments : Table<CfgEquipments> {
    std::string name;
    std::string character;
    int part = 0;
    int rank = 0;
    int quality = 0;
    int attack = 0;
    int life = 0;
    std::string icon;
    int isuse = 0;
    TABLE_COLUMNS(CfgEquipments, name, character, part, rank, quality, attack, life, icon, isuse)
};

/// An extra attribute that a piece may roll.
struct CfgEquipmentAddition : Table<CfgEquipmentAddition> {
    std::string name;
    int group = 0;
    int buff = 0;
    int weight = 0;
    TABLE_COLUMNS(CfgEquipmentAddition, name, group, buff, weight)
};

/// How many scrolls resolving a piece gives.
struct CfgEquipmentConvert : Table<CfgEquipmentConvert> {
    int rank = 0;
    int quality = 0;
    int convert_num = 0;
    TABLE_COLUMNS(CfgEquipmentConvert, rank, quality, convert_num)
};

/// A drop table: one rank, and a weight for each quality.
struct CfgEquipmentDrop : Table<CfgEquipmentDrop> {
    int equipment_rank = 0;
    int quality_low = 0;
    int quality_high = 0;
    float weight_commom = 0;
    float weight_superior = 0;
    float weight_excellent = 0;
    float weight_epic = 0;
    float weight_legend = 0;
    float weight_divine = 0;
    TABLE_COLUMNS(CfgEquipmentDrop, equipment_rank, quality_low, quality_high, weight_commom, weight_superior,
                  weight_excellent, weight_epic, weight_legend, weight_divine)
};

/// The price of one strengthen level.
struct CfgEquipmentEnhance : Table<CfgEquipmentEnhance> {
    int enhanceLevel = 0;
    int coinConsume = 0;
    int scrollConsume = 0;
    TABLE_COLUMNS(CfgEquipmentEnhance, enhanceLevel, coinConsume, scrollConsume)
};
