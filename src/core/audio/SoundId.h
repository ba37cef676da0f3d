/*
 * Names the numeric ids of sound rows, so that callers pass an enumerator which SoundManage casts
 * back to the id. Changing a value makes its name play another row.
 */
#pragma once

/// The rows of CfgSound that the code plays.
enum class SoundId {
    MainMusic = 1,
    FightMusic = 2,
    PauseMusic = 3,
    MonsOnHit = 4,
    NorMonsDie = 5,
    BossDie = 6,
    DogRoll = 7,
    DogAttack = 8,
    DogCri = 9,
    FallRoll = 10,
    LevelFinish = 11,
    Button = 12,
    ChapterFinish = 13,
    PlayerDead = 17,
    CircleHit = 18,
    MonsCloAtk = 19,
    Bomb = 20,
    ArrowLaunch = 21,
    XiniuDash = 22,
    GetItem = 23,
    CoinCheast = 24,
    EquipUp = 25,
    CoinOpen = 26,
};
