#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/idle/IdleLoot.h"

/// The idle rewards. Every ten minutes of the home page's idle clock add one unit of loot, up to a cap; a claim pays
/// it, doubled after a video, and restarts the clock. The panel catches up on what it missed while it was hidden.
class OnHookPanel_UICtrl : public UIBaseCtrl {
private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override { MyTimer(); }

    void Init();
    void InitEvent();
    void InitItems();

    /// Shows the clock and adds the units that have come due.
    void MyTimer();
    /// Shows the clock, and gives the whole units that it has run, within the cap.
    int readClock();
    void AwardItems(int units);

    void GetItem();
    static void showLoot(engine::Node& list, const IdleLoot& loot);
    static void InitContent(engine::Node& list, int count, std::string_view name);
    void Upbtnimg(bool isget);

    void OnGet() { GetAwards(false); }
    void OnDouble();
    void OnClose() { CloseWidthNotPlayAudio(); }
    void GetAwards(bool isdouble);
    void flyUp();
    void UpdataTime();

    engine::Ref<engine::Node> content;      ///< The list of what has piled up.
    engine::Ref<engine::Node> getbg;        ///< The band that flies up after a claim,
    engine::Ref<engine::Node> showcontent;  ///< and its list.
    engine::Ref<engine::Node> Bg;
    engine::Ref<engine::Text> notaward, hooktimes, hookhours;
    engine::Ref<engine::Button> btnget, btndouble, btnclose;

    int hookbighours = 12;    ///< The cap.
    bool isbegintime = true;  ///< The clock runs: it has not reached the cap.
    int countedUnits = 0;
    IdleLoot loot;
    engine::Tween flight;
};
