#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
}

/// The steps of a rewarded-video offer that analytics hear of.
enum class VideoStep { Requested = 1, Granted = 2, Shown = 3 };
using VideoReport = std::function<void(VideoStep)>;

/// A reward for watching a video. Any member may be left out.
struct VideoOffer {
    VideoReport report = {};
    /// The video was watched to its end. `Granted` is reported afterwards.
    std::function<void()> onReward = {};
    /// It was closed early or could not be shown; the player has been told.
    std::function<void()> onMiss = {};
};

/// Shows a video and sees the offer through: analytics, the hints for failure, and at most one of its two outcomes. In
/// developer mode the reward comes before this returns. Nothing is called once `panel` has been destroyed.
///
///     offerVideo(*this, {.report = reportAs(AnalysisEventIdList::Revive, "Revive"),
///                        .onReward = [this] { revive(); }});
void offerVideo(engine::Component& panel, VideoOffer offer);

/// Reports under `eventId` the values `stem` + "AdRequest", `stem` + "AdShow" and, when granted, `stem` + `granted`.
/// An empty `granted` leaves that step unreported.
VideoReport reportAs(const std::string& eventId, const std::string& stem, const std::string& granted = "Do");
