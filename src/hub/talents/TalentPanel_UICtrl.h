#pragma once

#include <vector>

#include "core/ui/UIBaseCtrl.h"
#include "engine/scene/Node.h"
#include "hub/talents/TalentStorey.h"

/// The talent page: the six talents of a storey, of which a roulette raises one for books.
class TalentPanel_UICtrl : public UIBaseCtrl {
public:
    /// The upgrade button.
    void OnUpPaSys();
    /// Opens the popup of the talent at that position of the storey.
    void OnTalent(int position);
    /// Hides that popup.
    void closeShow();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    void showStorey();
    void showTopReached(bool isTop);
    void TalentInit();
    void EnoughBook();
    engine::Node& icon(int position) const { return roletalenticon->child(position); }
    void hideEffect(const char* effect);

    engine::Routine roulette(int picked);
    int nextHighlight();
    void OnUpgrade(int picked);
    void finishStorey();
    void setBusy(bool busy);
    void showButtonFace(bool busy);

    void showUpgradePopup(int position);
    void showCapacityPopup(int beforecapacity);
    /// Floats a copy of the popup up the page.
    engine::Node& floatCopyOf(const engine::Node& popup, engine::Callback onEnd = {});
    void OnTalentInfo_Close();

    TalentStorey storey;
    engine::Ref<engine::Node> roletalenticon, TalentInfoBg, TalentInfoBg_, upgradebtn, GuideMask;
    std::vector<int> counts;  ///< The positions that the roulette has yet to light in its current pass.
    bool ispoint = true;      ///< The upgrade button accepts a press.
};
