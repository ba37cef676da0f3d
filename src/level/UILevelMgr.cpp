/*
 * Drives the controls that the HUD hands over: the ultimate's button with its energy ring, and the
 * dark cover. InitSkillBtn has to run before the other button methods, since they reach their
 * icons and effects through skillBtn.
 */
#include "level/UILevelMgr.h"

#include "level/LevelManger.h"

using namespace engine;

void UILevelMgr::setCoverVisible(bool flag) const {
    closeUpView->setParent(&blackBg->node(), Keep::Local);
    blackBg->node().setActive(flag);
}

void UILevelMgr::InitSkillBtn(Button& button) {
    skillBtn = button;
    sklEgyImg = button.node().at<Image>("Circle");
    sklEgyImg->setFillAmount(0);
    SetFullEffVis(false);
    SetSkillBtnEnable(false);
    // Drops earlier handlers, so that a button handed over twice still casts once per click.
    button.clicked.clear();
    button.clicked.connect(*this, [] { LevelManger::instance->OnSkillBtnClick(); });
}

void UILevelMgr::SetSkillBtnEnable(bool flag) const {
    skillBtn->interactable = flag;
    skillBtn->node().at("SkillIcon").setActive(flag);
    skillBtn->node().at("DisIcon").setActive(!flag);
}

void UILevelMgr::SetFullEffVis(bool flag) const {
    for (const char* effect : {"UI_TF1", "UI_TF2"})
        skillBtn->node().at(effect).setActive(flag);
}

void UILevelMgr::JudgeFullEgyShowEff() const {
    if (IsFullEnergy())
        SetFullEffVis(true);
}
