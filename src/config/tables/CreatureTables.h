/*
 * Gives the rows of the playable characters and of the monsters as plain structs, whose `id` and
 * lookups come from the `Table` base. For a monster, `skill` and `model` work together: the sweep
 * rule matches the list against the kinds of monster, then looks on the model for the warnings
 * that the kind's sweeps call for.
 */
#pragma once

#include "config/Table.h"

/// A playable character; `model` fights, `show_model` stands in the hub.
struct CfgCharacters : Table<CfgCharacters> {
    std::string name;
    int unit_type = 0;
    int group = 0;
    int life = 0;
    int attack = 0;
    int armor = 0;
    float critical = 0;
    float cri_dmg = 0;
    float move_speed = 0;
    int range_type = 0;
    float range = 0;
    float att_rate = 0;
    float view = 0;
    std::vector<int> skill;
    std::string headicon;
    std::string model;
    std::string show_model;
    std::string hit_audio;
    std::string death_audio;
    TABLE_COLUMNS(CfgCharacters, name, unit_type, group, life, attack, armor, critical, cri_dmg, move_speed, range_type,
                  range, att_rate, view, skill, headicon, model, show_model, hit_audio, death_audio)
};

/// A kind of monster; `unit_type` is 2 for ordinary ones, 3 for elites and 4 for bosses.
struct CfgMonsters : Table<CfgMonsters> {
    std::string name;
    int unit_type = 0;
    int life = 0;
    int attack = 0;
    int armor = 0;
    float critical = 0;
    float cri_dmg = 0;
    float move_speed = 0;
    int range_type = 0;
    float range = 0;
    float att_rate = 0;
    float att_desire = 0;
    // Decides the monster's kind through `MonsterSkills::isOfKind`, so an edit here can bring in
    // sweep checks for skills that the list itself does not hold.
    std::vector<int> skill;
    // A path below `ContentPaths::kCharacters`.
    std::string model;
    std::string audio_hitted;
    std::string audio_death;
    TABLE_COLUMNS(CfgMonsters, name, unit_type, life, attack, armor, critical, cri_dmg, move_speed, range_type, range,
                  att_rate, att_desire, skill, model, audio_hitted, audio_death)
};
