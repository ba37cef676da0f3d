#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

/// The home page's carousel. Three cards stand in for all chapters: after each turn they are dealt anew around the
/// chapter in view, which is on the middle card unless it is the first or the last.
class ChapterStrip : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("comingSoon", comingSoon); }

    /// Opens on `chapter`, which may be the one after `last`. Those above `unlocked` wear a lock.
    void open(int chapter, int last, int unlocked);
    int chapter() const { return chapternum; }
    bool hasPrevious() const { return chapternum > kFirstChapter; }
    bool hasNext() const { return chapternum < maxchapter; }
    /// While it moves to a page, arrows and new drags are ignored.
    bool isTurning() const { return turning.running(); }

    void OnLeft();
    void OnRight();
    /// Follows the finger: `screenX` is where the strip's middle is to be.
    void dragTo(float screenX);
    /// Turns the page if the strip was let go far enough from its rest.
    void DragOver();

    /// A turn has ended.
    engine::Signal<> turned;

private:
    static constexpr int kFirstChapter = 1;

    void deal();
    void flipTo(int target);
    void turnTo(int target, float seconds);
    std::optional<int> chapterAfterDrag(float x) const;

    int middleChapter() const;
    engine::Node& cardOf(int number) const { return node().child(number - middleChapter() + 1); }
    float restOf(int number) const;
    /// Null for a chapter without a picture.
    static const engine::Sprite* ResChapterIcon(int number);

    const engine::Sprite* comingSoon = nullptr;
    int chapternum = kFirstChapter, maxchapter = kFirstChapter, lastUnlocked = kFirstChapter;
    engine::Tween turning;
};
