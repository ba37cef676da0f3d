/*
 * Moves a strip of three cards so that it seems to hold all chapters. Arrows and drags both end in
 * turnTo, which slides the strip to the target's resting place; only then does the chapter change,
 * the cards are dealt anew and the turned signal goes out. Positions and card indexes all derive
 * from middleChapter, so they hold only as long as chapternum and maxchapter stay put.
 */
#include "hub/home/ChapterStrip.h"

#include "config/ChapterPicture.h"
#include "config/tables/LevelTables.h"
#include "core/ResManager.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr float kCardSpacing = 985;
constexpr float kFlipSeconds = 0.5f, kSnapSeconds = 0.3f, kScaleSeconds = 0.4f;
constexpr float kAsideScale = 0.5f, kDraggedAsideScale = 0.75f;

// How far a drag has to go to turn the page: from a middle chapter, and from the first or the last.
constexpr float kTurnDistance = 50, kTurnDistanceAtEnds = 5;

}  // namespace

void ChapterStrip::open(int chapter, int last, int unlocked) {
    chapternum = chapter;
    maxchapter = last;
    lastUnlocked = unlocked;
    deal();
}

// Swaps pictures and position in one go, so the jump can't be seen. After a turn from 3 to 4 of 9
// the strip stands at -985; dealing puts 4 on the middle card and the strip back at 0.
void ChapterStrip::deal() {
    for (int number = middleChapter() - 1; number <= middleChapter() + 1; ++number) {
        Node& card = cardOf(number);
        const Sprite* icon = ResChapterIcon(number);
        card.require<Image>().sprite = icon ? icon : comingSoon;
        card.at("Image").setActive(number > lastUnlocked);
        // A tween still running would overwrite the scale set next.
        card.killTweens();
        card.setLocalScale(number == chapternum ? 1 : kAsideScale);
    }
    node().setLocalPosition({restOf(chapternum), node().localPosition().y, 0});
}

// Keeps a neighbour on both sides of the middle card. With 5 chapters, chapter 1 gives 2, chapter
// 3 gives 3 and chapter 5 gives 4; opening on 6, past the last, gives 5.
int ChapterStrip::middleChapter() const {
    const int lastPage = std::max(maxchapter, chapternum);
    return std::max(kFirstChapter + 1, std::min(chapternum, lastPage - 1));
}

float ChapterStrip::restOf(int number) const {
    return float(middleChapter() - number) * kCardSpacing;
}

const Sprite* ChapterStrip::ResChapterIcon(int number) {
    const CfgLevel* level = CfgLevel::find(&CfgLevel::chapter_id, number);
    const std::optional<std::string> picture = level ? chapterPicture(level->chapter_icon) : std::nullopt;
    return picture ? ResManager::LoadUISprite(*picture) : nullptr;
}

void ChapterStrip::OnLeft() {
    if (hasPrevious())
        flipTo(chapternum - 1);
}

void ChapterStrip::OnRight() {
    if (hasNext())
        flipTo(chapternum + 1);
}

void ChapterStrip::flipTo(int target) {
    if (isTurning())
        return;
    cardOf(chapternum).scaleTo(kAsideScale, kScaleSeconds);
    turnTo(target, kFlipSeconds);
}

void ChapterStrip::turnTo(int target, float seconds) {
    // Never longer than the slide, because dealing at its end kills the card's tweens.
    cardOf(target).scaleTo(1, std::min(kScaleSeconds, seconds));
    turning = node().moveLocalXTo(restOf(target), seconds).onComplete([this, target] {
        chapternum = target;
        deal();
        turned.emit();
    });
}

// A card shrinks with its distance from the middle of the screen, from full size there to 0.75 at
// half a screen or more.
void ChapterStrip::dragTo(float screenX) {
    node().setPosition({screenX, node().position().y, 0});
    const float middle = kScreenSize.x / 2;
    for (Node& card : node().children()) {
        const float aside = std::min(std::abs(card.position().x - middle) / middle, 1.0f);
        card.setLocalScale(blend(1.0f, kDraggedAsideScale, aside));
    }
}

void ChapterStrip::DragOver() {
    if (const auto target = chapterAfterDrag(node().localPosition().x))
        turnTo(*target, kSnapSeconds);
}

// Chapter 1 rests at 985: let go at 975 it turns to 2, at 1000 it slides back to 1. A middle
// chapter rests at 0 and turns beyond 50 either way. Null starts no move.
std::optional<int> ChapterStrip::chapterAfterDrag(float x) const {
    const int middle = middleChapter();
    const float pull = x - restOf(chapternum);  // to the right, which brings earlier chapters into view
    if (chapternum < middle) {
        if (pull > 0)
            return chapternum;
        return pull <= -kTurnDistanceAtEnds && hasNext() ? std::optional(middle) : std::nullopt;
    }
    if (x > kTurnDistance)
        return middle - 1;
    if (chapternum > middle && pull > kTurnDistanceAtEnds)
        return middle;
    if (x <= -kTurnDistance)
        return std::min(middle + 1, std::max(maxchapter, chapternum));
    return std::nullopt;
}
