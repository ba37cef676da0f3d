/*
 * Runs a rewarded-video offer by wrapping the panel and the offer in one `OpenOffer`, which the
 * three callbacks given to the bridge each copy. Every call back into the offer first checks that
 * the panel still exists.
 */
#include "platform/VideoOffer.h"

#include "platform/UnityCallJavaMgr.h"

using namespace engine;

namespace {

/// An offer whose video has been asked for. The bridge outlives the scene, so the panel may be gone by the result.
struct OpenOffer {
    Ref<Component> panel;
    VideoOffer offer;

    void report(VideoStep step) const {
        if (panel && offer.report)
            offer.report(step);
    }

    void reward() const {
        if (panel && offer.onReward)
            offer.onReward();
        // The reward may have destroyed the panel, so `report` checks it again; `Granted` then
        // goes unreported.
        report(VideoStep::Granted);
    }

    void miss(const std::string& hint) const {
        if (!panel)
            return;
        BridgeClient::get().ShowWhiteHint(hint, "");
        if (offer.onMiss)
            offer.onMiss();
    }
};

}  // namespace

void offerVideo(Component& panel, VideoOffer offer) {
    const OpenOffer open{panel, std::move(offer)};
    // Must precede the request, as the reward can arrive before `ShowRewardVideoAD` returns.
    open.report(VideoStep::Requested);
    UnityCallJavaMgr::Instance().ShowRewardVideoAD(
        [open](bool earned) { earned ? open.reward() : open.miss("广告观看失败"); },
        [open] { open.miss("广告尚未准备好"); }, [open] { open.report(VideoStep::Shown); });
}

VideoReport reportAs(const std::string& eventId, const std::string& stem, const std::string& granted) {
    // Copies the strings, since the report runs after the arguments are gone. With the stem
    // "Revive", `Shown` gives "ReviveAdShow" and `Granted`, by default, "ReviveDo".
    return [=](VideoStep step) {
        const std::string ending = step == VideoStep::Requested ? "AdRequest"
                                   : step == VideoStep::Shown   ? "AdShow"
                                                                : granted;
        if (!ending.empty())
            UnityCallJavaMgr::Instance().AnalysisReportEvent(eventId, stem + ending);
    };
}
