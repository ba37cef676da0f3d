/*
 * Runs the characters page on two pieces of shared state: the model on the pedestal, kept by
 * RoleView, and the owned records in MyGameMgr. Choosing a list item swaps the model, and the
 * model's name then leads shownRole back to the record that the star texts, the upgrade and the
 * use button work on. Upgrading changes that record in place, saves it and redraws the texts.
 * Using a character copies its stats and name to the game manager and the save, then rebuilds the
 * list around the new fighter.
 */
#include "hub/roles/RolePanel_UICtrl.h"

#include <fmt/format.h>

#include "config/NamedRows.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/GrowthTables.h"
#include "core/ResManager.h"
#include "core/audio/SoundManage.h"
#include "engine/anim/particles/ParticleEffect.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/GameTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hub/roles/RoleView.h"
#include "profile/KeyType.h"
#include "profile/MyGameMgr.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr float kTurnSpeed = 900;  // degrees a second

const CfgCharacters& characterOf(const RoleInfo& role) {
    return CfgCharacters::byId(role.RoleId);
}

/// The table has one row a character, under its id.
const CfgStarUp& starsOf(const RoleInfo& role) {
    return CfgStarUp::byId(role.RoleId);
}

/// The fraction that its stars add to attack and life.
float starBonus(const RoleInfo& role) {
    const CfgStarUp& stars = starsOf(role);
    // The star count itself is the index, so a character without stars reads entry 0 and one with
    // two stars reads entry 2. A negative count would become a huge size_t, hence the clamp.
    return stars.element("star", stars.star, size_t(std::max(role.Rolestar, 0)));
}

/// The fragments that its next star costs; nothing at full stars.
std::optional<ItemData> starPrice(const RoleInfo& role) {
    const CfgStarUp& stars = starsOf(role);
    // With five entries in `piece`, four stars still pay entry 4, while five stars have no price.
    // ssize keeps the comparison signed, so a negative count isn't taken for full stars.
    if (role.Rolestar >= std::ssize(stars.piece))
        return std::nullopt;
    return ItemData(stars.piece_id, stars.element("piece", stars.piece, size_t(std::max(role.Rolestar, 0))));
}

std::string ownedIcon(const std::string& role) {
    return "UIRole/" + role + "icon";
}

}  // namespace

void RolePanel_UICtrl::onCreate() {
    roleView = node().at<RoleView>("Model");
    dizuo = node().at("Bg/dizuo");
    attributeAddBg = node().at("BriefIntroduction/AttributeAddBg");
    scrollview = node().at("RoleBg/RoleBg2/RoleScroll View");
    content = scrollview->at("Viewport/Content");

    node().at<Button>("RoleAddIcon").clicked.connect(this, &RolePanel_UICtrl::OnRoleAdd);
    node().at<Button>("UsingBtn").clicked.connect(this, &RolePanel_UICtrl::OnUsing);
    node().at<Button>("UpBtn").clicked.connect(this, &RolePanel_UICtrl::OnUp);

    // The model is shared with the other pages, so one that already stands there is kept and only
    // turned to the front.
    roleView->showUnlessTaken(MyGameMgr::Instance().Fightrolename);
    showUseButton(false);
}

void RolePanel_UICtrl::onEnable() {
    node().at("StarBurst").hide();
    InitRoleBg();
    ShowRoleAdd();  // fragments come in on other pages
}

void RolePanel_UICtrl::onFrame() {
    const Pointer& pointer = Pointer::get();
    const bool held = pointer.isDown() || pointer.isDown(PointerButton::Secondary);
    Node* model = roleView->model();
    // The model turns only while the pointer's y is greater than that of the pedestal node; a
    // press lower down leaves it alone.
    if (!model || !held || pointer.position().y <= dizuo->position().y)
        return;
    // Only the direction of the drag counts, not its length: at 0.02 seconds a frame the model
    // turns 18 degrees, and a pointer held still has sign 0 and turns nothing.
    const float degrees = -glm::sign(pointer.delta().x) * kTurnSpeed * deltaTime();
    model->setLocalRotation(model->localRotation() * fromEuler({0, degrees, 0}));
}

// Rebuilds the whole list from the profile: the fighter, the other owned characters, then those
// not owned. The old items go first, or each call would add a second set.
void RolePanel_UICtrl::InitRoleBg() {
    content->destroyChildren();
    MyGameMgr& game = MyGameMgr::Instance();
    // If the fighter's icon can't be loaded, the hero takes its place in the list. Fightrolename
    // itself isn't changed by this.
    const bool hasIcon = ResManager::LoadUISprite(ownedIcon(game.Fightrolename)) != nullptr;
    const RoleInfo* fighter = game.findRole(hasIcon ? game.Fightrolename : NamedRows::kHeroName);
    if (!fighter)
        return;

    Node& fighterItem = addOwnedItem("FigntRole", "FigntRole", fighter->Rolename);
    int others = 0;
    // The fighter is recognised by address, so `fighter` has to point into roleInfos itself and
    // not at a copy. The others are named GetRole1, GetRole2 and so on.
    for (const RoleInfo& role : game.roleInfos)
        if (&role != fighter)
            addOwnedItem("GetRole", fmt::format("GetRole{}", ++others), role.Rolename);
    // Characters without a record get a plain item with no click handler, so they can't be put on
    // the pedestal from here.
    for (const CfgCharacters& row : CfgCharacters::rows())
        if (!game.findRole(row.show_model))
            addItem("NotRole", "NotRole", "UIRole/" + row.show_model + "not");
    // Ids count from 1 and siblings from 0: a fighter with id 3 becomes the third item. This waits
    // until the other items exist, since the index is a place among them.
    fighterItem.setSiblingIndex(fighter->RoleId - 1);
}

Node& RolePanel_UICtrl::addItem(const std::string& kind, const std::string& name, const std::string& icon) {
    Node& item = instantiate(scrollview->at(kind), content.get());
    item.name = name;
    ObjectExtension::loadImageAtNativeSize(item.at<Image>("Roleicon"), icon);
    item.show();
    return item;
}

Node& RolePanel_UICtrl::addOwnedItem(const std::string& kind, const std::string& name, const std::string& role) {
    Node& item = addItem(kind, name, ownedIcon(role));
    // The handler keeps its own copy of the name, because `role` refers to a string of the caller
    // and the click comes long after this call.
    item.require<Button>().clicked.connect(*this, [this, role] {
        SoundManage::PlayButtonSound();
        OnChooseRole(role);
    });
    return item;
}

// The model's name is the only link between pedestal and profile. The result points at the live
// record, which lets OnUp change it directly.
RoleInfo* RolePanel_UICtrl::shownRole() const {
    const Node* model = roleView->model();
    return model ? MyGameMgr::Instance().findRole(model->name) : nullptr;
}

void RolePanel_UICtrl::OnChooseRole(const std::string& name) {
    // Picking the character that already stands there keeps its model, and the turn the player
    // gave it, but still unlights the use button.
    const bool another = !roleView->model() || roleView->model()->name != name;
    if (another)
        roleView->show(name);
    showUseButton(another);
    ShowRoleAdd();
}

// Changes pictures only: the button stays connected whether lit or not.
void RolePanel_UICtrl::showUseButton(bool lit) {
    node().at("btnbg").setActive(!lit);
    ObjectExtension::loadImage(node().at<Image>("UsingBtn"), lit ? "UICommon/anniu2" : "UICommon/ann_1");
    ObjectExtension::loadImageAtNativeSize(node().at<Image>("UsingBtn/FigntIcon"), lit ? "UIRole/cz-1" : "UIRole/cz-2");
}

void RolePanel_UICtrl::ShowRoleAdd() {
    if (const RoleInfo* role = shownRole()) {
        attributeAddBg->at<Text>("RoleName").setText(characterOf(*role).name);
        RoleAdds(*role);
        ShowRolePiece(*role);
    }
}

void RolePanel_UICtrl::RoleAdds(const RoleInfo& role) {
    // One bonus serves both attack and life, so both lines get the same figure: 0.25 is written as
    // 25%.
    for (const char* line : {"AttAddText", "LifeAddText"})
        attributeAddBg->at(line).child(0).require<Text>().setText(toText(starBonus(role) * 100) + "%");
}

void RolePanel_UICtrl::ShowRolePiece(const RoleInfo& role) {
    const Node& block = node().at("RoleUp");
    // Built from the id alone, because the icon is needed even at full stars, when there is no
    // price.
    const ItemData fragment(starsOf(role).piece_id);
    const int owned = GoodsCenterManager::Instance().countOf(fragment.itemId);
    const auto price = starPrice(role);

    block.at<Text>("PieceIcon/Text").setText(std::to_string(role.Rolestar));
    ObjectExtension::loadIcon(block.at<Image>("Fragment"), fragment);
    // Divided as floats, so 3 of 10 fragments fill 0.3 of the bar; whole numbers would give 0. At
    // full stars the bar is simply full.
    block.at<Slider>("PieceSlider").setValue(price ? float(owned) / float(price->itemCount) : 1);
    block.at<Text>("PieceSlider/PieceText").setText(price ? fmt::format("{}/{}", owned, price->itemCount) : "已满级");
}

void RolePanel_UICtrl::OnUp() {
    SoundManage::PlayButtonSound();
    RoleInfo* role = shownRole();
    if (!role)
        return;
    MyGameMgr& game = MyGameMgr::Instance();
    // Taken before the star is added: afterwards starPrice would give the cost of the following
    // star, and that would be deducted below.
    const auto price = starPrice(*role);
    if (!price)
        return game.ShowGreenHint("该角色已满星");
    if (!ObjectExtension::isItemEnough(*price))
        return game.ShowRedHint("碎片不足");

    ++role->Rolestar;
    SaveStore::get().save(KeyType::roleInfo, game.roleInfos);
    ObjectExtension::deleteItemResource(*price);
    ShowRoleAdd();
    // onEnable hid this node, so it is shown before its particles restart.
    node().at("StarBurst").show();
    restartParticles(node().at("StarBurst"));
}

void RolePanel_UICtrl::OnUsing() {
    SoundManage::PlayButtonSound();
    const RoleInfo* role = shownRole();
    if (!role)
        return;
    MyGameMgr& game = MyGameMgr::Instance();
    const CfgCharacters& row = characterOf(*role);
    // A snapshot: stars gained later reach roleAttr only when the character is used again.
    game.roleAttr = {.attack = row.attack, .life = row.life, .att_up = starBonus(*role), .life_up = starBonus(*role)};
    game.Fightrolename = role->Rolename;
    SaveStore::get().save(KeyType::roleAttr, game.roleAttr);
    SaveStore::get().save(KeyType::Fightrolename, game.Fightrolename);
    // The new fighter needs the fighter's template and place, and the former one goes back among
    // the others.
    InitRoleBg();
}

void RolePanel_UICtrl::OnRoleAdd() {
    SoundManage::PlayButtonSound();
    Node& popup = node().at("RoleAddIcon/RoleAdd");
    popup.setActive(!popup.active());
}
