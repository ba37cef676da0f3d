/*
 * Reads the whole chapter map from the save store for each call and writes it back whole after a
 * change; the first access creates the record.
 */
#include "profile/DataManage.h"

#include "engine/storage/SaveStore.h"

using namespace engine;

int DataManage::GetCurChapterLevel(int chapter) const {
    // `levels` returns a temporary, so an unknown chapter gives 0 without being added to the
    // record.
    return levels()[chapter];
}

void DataManage::SetCurChapterLevel(int chapter, int level) const {
    Levels reached = levels();
    if (!reached.contains(chapter))
        return;
    reached[chapter] = level;
    SaveStore::get().save(gameProcessKey, reached);
}

DataManage::Levels DataManage::levels() const {
    const auto stored = SaveStore::get().find<Levels>(gameProcessKey);
    return stored ? *stored : InitDictionary();
}

DataManage::Levels DataManage::InitDictionary() const {
    Levels reached;
    for (int chapter = 1; chapter <= maxChapter; ++chapter)
        reached[chapter] = 0;
    SaveStore::get().save(gameProcessKey, reached);
    return reached;
}
