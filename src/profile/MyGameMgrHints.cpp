// What the manager puts on the screen: hints, the blocker behind a video, and news of the save file.

#include "core/ResManager.h"
#include "core/ui/UIPanelNames.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/MyGameMgr.h"

using namespace engine;

namespace {

// With the times below, the hint pops from 0.8 to full size in 0.1 s, holds for 0.4 s, then rises
// and fades for 0.8 s: 1.3 s in all.
constexpr float kHintStartScale = 0.8f;
constexpr float kHintPopSeconds = 0.1f, kHintHoldSeconds = 0.4f, kHintRiseSeconds = 0.8f;
constexpr float kHintEndY = 450, kHintEndAlpha = 0.01f;

constexpr const char* kBlocker = "RewardVideoADBg";

constexpr float kStorageNoticeSeconds = 10;

// A given name is looked up as it is, with no fallback if the scene lacks it. Without a name the
// scene decides the parent, and a scene other than the three gives null.
Node* hintParent(const std::string& name) {
    const Scene& scene = Scene::get();
    if (!name.empty())
        return scene.find(name);
    if (scene.name() == "Start" || scene.name() == "Level")
        return scene.find("Canvas");
    return scene.name() == "Main" ? scene.find(UIPanelNames::TopPanel) : nullptr;
}

const char* wordsFor(StorageNotice notice) {
    switch (notice) {
        case StorageNotice::Restored: return "存档已损坏，已恢复到上次正常启动时的进度。损坏的文件已另行保留。";
        case StorageNotice::Lost: return "存档已损坏且没有备份，受损的进度只能重新开始。损坏的文件已另行保留。";
        case StorageNotice::WriteFailed: return "进度暂时无法保存，正在自动重试。请检查存储空间，先不要退出游戏。";
    }
    return "";
}

// Throws if the template is missing, so callers can use the result without a null check.
Node& makeUi(std::string_view name, Node& parent) {
    const Template* source = ResManager::LoadUIPrefab(name);
    if (!source)
        throw std::runtime_error(fmt::format("there is no UI template {}", name));
    return instantiate(*source, &parent);
}

}  // namespace

void MyGameMgr::ShowWhiteHint(const std::string& hinttext, const std::string& tranfrom_name) {
    start(ShowHintUI(hinttext, tranfrom_name));
}

// The strings are taken by value because the routine is suspended until the end of the frame, when
// the caller's own strings may be gone.
Routine MyGameMgr::ShowHintUI(std::string hinttext, std::string tranfrom_name) {
    co_await endOfFrame();
    ShowHint(hinttext, tranfrom_name);
}

// Gives null, and shows nothing, if there is no parent. Otherwise the text belongs to the hint and
// goes with it when the sequence ends, so a caller must not keep the pointer longer than that.
Text* MyGameMgr::ShowHint(const std::string& hinttext, const std::string& tranfrom_name) {
    Node* parent = hintParent(tranfrom_name);
    if (!parent)
        return nullptr;
    Node& hint = makeUi(UIPanelNames::HintPanel, *parent);
    Text& text = hint.at<Text>("HiteText");
    text.setText(hinttext);
    hint.setLocalPosition(kZero);
    hint.setLocalScale(kHintStartScale);
    // The rise and both fades run together, and the hint is destroyed only after them.
    text.sequence()
        .then(hint.scaleTo(1, kHintPopSeconds).ease(Ease::Linear))
        .wait(kHintHoldSeconds)
        .then(hint.moveLocalYTo(kHintEndY, kHintRiseSeconds).ease(Ease::Linear))
        .join(text.fadeTo(kHintEndAlpha, kHintRiseSeconds).ease(Ease::Linear))
        .join(hint.require<Image>().fadeTo(kHintEndAlpha, kHintRiseSeconds).ease(Ease::Linear))
        .call([&hint] { hint.destroy(); });
    return &text;
}

// The blocker is made at the first showing and afterwards only hidden, so later calls find it
// again under the canvas. Without a canvas nothing happens.
void MyGameMgr::RewardVideoADMask(bool isshow) {
    Node* canvas = Scene::get().find("Canvas");
    Node* blocker = canvas ? canvas->find(kBlocker) : nullptr;
    if (isshow && canvas) {
        // A hide still waiting for the end of the frame would otherwise take away the blocker that
        // is being shown now.
        maskHiding.cancel();
        if (!blocker) {
            blocker = &makeUi(kBlocker, *canvas);
            // Later calls search for this name. If the instance bore another, they would miss it
            // and make a second blocker.
            blocker->name = kBlocker;
        }
        blocker->show();
        blocker->makeLast();
    } else if (blocker) {
        blocker->hide();
        blocker->makeFirst();
    }
}

void MyGameMgr::HideRewardVideoMask() {
    // The running routine is kept in `maskHiding`, so that a showing in the same frame can cancel
    // it.
    maskHiding.replace(start(hideMaskAtEndOfFrame()));
}

Routine MyGameMgr::hideMaskAtEndOfFrame() {
    co_await endOfFrame();
    RewardVideoADMask(false);
}

// Too grave for a passing hint, but it must not stop a fight: a banner that outlasts scenes, one at a time.
void MyGameMgr::showStorageNotice() {
    // While a banner is up the storage is not asked, so a further notice is not taken without
    // being shown.
    const auto notice = storageNotice ? std::nullopt : Storage::get().takeNotice();
    if (!notice)
        return;
    storageNotice = makeUi("StorageNotice", node());
    storageNotice->at<Text>("Banner/Words").setText(wordsFor(*notice));
    Button& banner = storageNotice->at<Button>("Banner");
    // Shared by the click and the timer: the banner goes after a click or ten seconds of real
    // time.
    const auto dismiss = [this] { storageNotice->destroy(); };
    banner.clicked.connect(banner, dismiss);
    banner.afterRealTime(kStorageNoticeSeconds, dismiss);
}
