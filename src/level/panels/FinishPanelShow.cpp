// The settlement's show: the tiles, the title's entrance, and the reveal.

#include "config/Saturated.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "level/Pictures.h"
#include "level/panels/FinishPanel_UICtrl.h"
#include "profile/MyGameMgr.h"

using namespace engine;

namespace {

constexpr int kTilesPerRow = 5, kRowsInView = 3;
constexpr float kRowHeight = 225;

constexpr float kTitleY = 666, kTitleOvershoot = 20;
constexpr float kBoardSeconds = 0.5f;
constexpr float kTileScale = 0.9f, kTileLandSeconds = 0.05f, kTileInterval = 0.2f;
constexpr float kSecondsBeforeDouble = 0.5f, kSecondsBeforePrompt = 1, kBlinkSeconds = 1;

/// The tutorial's first settlement offers no double.
bool isTutorialSettlement() {
    // Both conditions are needed: in chapter 1 a `guidecode` of 5 still hides the button and 6
    // offers it. `winChapter` may have raised `presentchapter` before this is asked.
    constexpr int kLastStageOfFirstRun = 5;
    const MyGameMgr& game = MyGameMgr::Instance();
    return game.presentchapter == 1 && game.guidecode <= kLastStageOfFirstRun;
}

void setHeight(Node& part, float height) {
    part.rect().setSize({part.rect().size().x, height});
}

}  // namespace

// Called when the panel starts and again after a double, so that the remaining count is up to
// date. `consume` must have been read by then.
void FinishPanel_UICtrl::DoubleAwardInfo() {
    const Node& button = node().at("DoubleBtn");
    const int left = MyGameMgr::Instance().awardtime;
    button.at<Text>("SubPower/Text").setText(fmt::format("-{}", consume));
    button.at<Text>("AwardTimes").setText(fmt::format("今日剩余{}/{}", left, MyGameMgr::kDoublesPerDay));
}

void FinishPanel_UICtrl::addTile(std::string name, const ItemData& reward) {
    Node& tile = instantiate(node().at("FinishBg/Scroll View/AwardItem2"), &node().at(kViewport).at("Content"));
    tile.name = std::move(name);
    ObjectExtension::setGridInfo(tile.require<Image>(), tile.at<Image>("Awardicon"), nullptr, reward);
    tile.at<Text>("Text").setText(std::to_string(reward.itemCount));
    // Tiles are built hidden, and `ShowEquip` reveals them in the order in which they were added.
    tile.hide();
    // The plain count is kept beside the node, so that `showDoubled` can work out the doubled
    // number without reading the text back.
    tiles.push_back({tile, reward.itemCount});
}

void FinishPanel_UICtrl::InstEquipAward() {
    // The copy leaves `equipData` in drop order. Sorting pointers compares addresses, which
    // follows the table as long as its rows lie in one array; equal pieces end up side by side.
    auto inTableOrder = equipData;
    std::ranges::sort(inTableOrder);
    for (const CfgEquipments* piece : inTableOrder) {
        Debugger::Log("equipData[i].id: {}", piece->id);
        addTile("awardequip", ItemData(piece->id, 1, ItemType::Equip));
    }
}

void FinishPanel_UICtrl::InitResourceAward() {
    // A reward of zero gets no tile, which matters beyond looks: an empty `tiles` shows the
    // "Nothing" sign and rules out the double.
    if (moneyaward != 0)
        addTile("awardmoney", ItemData(ItemId::Gold, moneyaward));
    else
        Debugger::Log("金币奖励为0");
    if (bookaward != 0)
        addTile("awardbook", ItemData(ItemId::TalentBook, bookaward));
    else
        Debugger::Log("天赋书奖励为0");
    Debugger::Log("scrolllist.Count: {}", scrolllist.entries().size());
    for (const ScrollList::Entry& kind : scrolllist.entries()) {
        Debugger::Log("key: {}value: {}", kind.icon, kind.count);
        addTile(kind.icon, ItemData(kind.itemId, kind.count));
    }
}

void FinishPanel_UICtrl::fitBoardToTiles() {
    // Rounds up: 11 tiles give (11 + 4) / 5 = 3 rows. No tiles still give one row, which leaves
    // room for the "Nothing" sign.
    const int rows = std::max(1, (int(tiles.size()) + kTilesPerRow - 1) / kTilesPerRow);
    // The view stops growing at three rows while the content does not. 16 tiles need 4 rows, so
    // 900 of content scrolls in a view of 675.
    const float heightInView = kRowHeight * float(std::min(rows, kRowsInView));
    Node& viewport = node().at(kViewport);
    setHeight(viewport, heightInView);
    setHeight(viewport.at("AwardBg"), heightInView);
    setHeight(viewport.at("Content"), kRowHeight * float(rows));
    viewport.at("Nothing").setActive(tiles.empty());
}

void FinishPanel_UICtrl::ShowPanel() {
    Node& title = node().at("FightFinish");
    showAtNativeSize(title.require<Image>(), iswin ? "UIFinish/win" : "UIFinish/over");
    title.setLocalPosition(kZero);
    // With no width the title is invisible at first, and then unfolds sideways in the middle of
    // the screen.
    title.setLocalScale({0, 1, 1});
    title.show();

    // Only the width changes; height and depth stay at 1.
    const auto widthTo = [&](float factor, float seconds) { return title.scaleTo({factor, 1, 1}, seconds); };
    // The title unfolds with a small bounce, rises to 686, dips to 646 and settles at 666. Each
    // `join` runs beside the move before it. The whole takes 0.9 seconds, and only then does the
    // board appear.
    sequence()
        .then(widthTo(1.1f, 0.15f))
        .then(widthTo(0.9f, 0.1f))
        .then(widthTo(1, 0.1f))
        .then(title.moveLocalYTo(kTitleY + kTitleOvershoot, 0.15f))
        .then(title.moveLocalYTo(kTitleY - kTitleOvershoot, 0.1f))
        .join(widthTo(1.1f, 0.1f))
        .then(title.moveLocalYTo(kTitleY, 0.1f))
        .join(widthTo(0.9f, 0.1f))
        .then(widthTo(1, 0.2f))
        .call([this] { start(ShowEquip()); });
}

// A coroutine: each `co_await` hands control back to the game until the time is up, so the steps
// below are spread over many frames.
Routine FinishPanel_UICtrl::ShowEquip() {
    node().at("Finish_01").setActive(iswin);
    node().at("TitleBg").show();
    node().at("FinishBg").show();
    node().at("FinishBg").scaleTo(1, kBoardSeconds);
    // Waits exactly as long as the board grows, so that no tile lands on a board still in motion.
    co_await waitSeconds(kBoardSeconds);

    for (const Tile& tile : tiles) {
        tile.node->show();
        SoundManage::PlayGetItemSound();
        // The tile appears at double size and shrinks to 0.9 within 0.05 seconds, as if it were
        // stamped on. The next one follows after 0.2 seconds.
        tile.node->setLocalScale({2, 2, 1});
        tile.node->scaleTo(kTileScale, kTileLandSeconds);
        co_await waitSeconds(kTileInterval);
    }
    co_await waitSeconds(kSecondsBeforeDouble);
    node().at("DoubleBtn").setActive(!tiles.empty() && !isTutorialSettlement());
    co_await waitSeconds(kSecondsBeforePrompt);
    showPrompt();
    // Set last, because `OnReturnMain` ignores clicks until then. With 5 tiles that is 0.5 + 1 +
    // 0.5 + 1 = 3 seconds after the board starts to grow.
    isplayover = true;
}

void FinishPanel_UICtrl::showPrompt() {
    auto& prompt = node().at<Text>("CloseText");
    prompt.node().show();
    prompt.color = Color().withAlpha(0);
    // The prompt is started a second time after a double; `replace` keeps two endless fades from
    // working on the same text. `OnReturnMain` ends the blinking.
    blinking.replace(prompt.fadeTo(1, kBlinkSeconds).ease(Ease::Linear).loops(kEndless, Loop::Yoyo));
}

void FinishPanel_UICtrl::showDoubled() {
    for (const Tile& tile : tiles) {
        tile.node->at("doubleaward").show();
        tile.node->at("Finish_02").show();
        // Uses the same capped product as `GetAward`, so the tile shows the amount that is paid.
        tile.node->at<Text>("Text").setText(std::to_string(Saturated::product(tile.count, 2)));
    }
    DoubleAwardInfo();
    node().at("DoubleBtn").hide();
    showPrompt();
}
