#pragma once

#include <map>

#include "core/Singleton.h"

/// The level that the player last reached in each chapter, kept in the save store alone.
class DataManage : public Singleton<DataManage> {
public:
    static constexpr const char* gameProcessKey = "gameProcessKey";

    /// 0 before its first level.
    int GetCurChapterLevel(int chapter) const;
    /// Replaces the stored level, also a higher one. A chapter that the record was not made with is ignored.
    void SetCurChapterLevel(int chapter, int level) const;

    int maxChapter = 30;  ///< How many chapters a new record is made with.

private:
    using Levels = std::map<int, int>;
    Levels levels() const;
    Levels InitDictionary() const;
};
