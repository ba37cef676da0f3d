/*
 * Collects log lines and draws them with ImGui, along with buttons and a frame rate. Lines and
 * display flags live in Overlay, and listLock guards the list alone, not the flags. Each frame,
 * onFrame compares the debug switch with what is connected and hooks draw to the GUI or unhooks
 * it. The frame rate is counted there too, but only while it is to be shown.
 */
#include "core/log/DebugMananger.h"

#include <mutex>

#include <imgui.h>

#include "core/GameSwitches.h"
#include "core/Singleton.h"
#include "core/Tutorial.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/text/RichText.h"

using namespace engine;

namespace {

constexpr double kSecondsPerSample = 0.5;

// In screen units, from the top left corner.
constexpr float kButtonsTop = 80;
constexpr float kButtonGap = 20;
const ImVec2 kButtonSize{240, 100};
constexpr float kButtonsHeight = 400;
constexpr ImU32 kButtonColor = IM_COL32(52, 80, 138, 255);
const ImVec2 kLogPosition{80, 20};
const ImVec2 kLogSize{0.9f * kScreenSize.x, 0.9f * kScreenSize.y};
const ImVec2 kFpsPosition{50, kScreenSize.y - 40};

/// Kept apart from the component: lines arrive before it exists, and from other threads.
struct Overlay : Singleton<Overlay> {
    std::mutex listLock;
    std::vector<std::string> debugInfoList;

    bool DebugInfo = false;
    // Counts the openings made through DebugSwitch; the ShowDebugInfo button does not raise it.
    int DebugCount = 0;
    bool allowShowFPS = false;
};

void clearLines() {
    const std::scoped_lock lock(Overlay::Instance().listLock);
    Overlay::Instance().debugInfoList.clear();
}

void drawButtons(Overlay& overlay) {
    ImGui::SetNextWindowPos({0, kButtonsTop});
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, kButtonGap});
    ImGui::PushStyleColor(ImGuiCol_Button, kButtonColor);
    ImGui::Begin("DebugButtons", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize);
    // Button is true only in the frame of a click, so the exclusive or flips the flag then and
    // otherwise leaves it alone. Unlike DebugSwitch, this keeps the lines collected so far.
    overlay.DebugInfo ^= ImGui::Button("ShowDebugInfo", kButtonSize);
    if (ImGui::Button("Clear", kButtonSize))
        clearLines();
    overlay.allowShowFPS ^= ImGui::Button("ShowFPS", kButtonSize);
    ImGui::End();
    // Each push above needs its pop, or the colour and spacing would carry over to the windows
    // drawn next.
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
}

/// The gate colours whole lines, so the first letter's colour is the line's.
void drawLine(const std::string& markup) {
    const std::vector<Letter> letters = parseRichText(markup);
    // A line without letters, or whose first letter has no colour, gets the default Color.
    const Color color = letters.empty() ? Color() : letters.front().color.value_or(Color());
    // The text goes through "%s", so that a percent sign in a logged line is not taken for a
    // format.
    ImGui::TextColored({color.r, color.g, color.b, color.a}, "%s", withoutTags(markup).c_str());
}

void drawLog(Overlay& overlay) {
    // The position is set only once, so the window can be dragged; the size is set anew on each
    // draw.
    ImGui::SetNextWindowPos(kLogPosition, ImGuiCond_Once);
    ImGui::SetNextWindowSize(kLogSize);
    ImGui::Begin("DebugInfoWindow", nullptr,
                 ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_HorizontalScrollbar |
                     ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::Dummy({0, kButtonsHeight});  // the buttons float over this corner
    ImGui::PushTextWrapPos();
    // Held while the lines are drawn. The mutex is not recursive, so nothing that drawLine calls
    // may log to this overlay.
    const std::scoped_lock lock(overlay.listLock);
    std::ranges::for_each(overlay.debugInfoList, drawLine);
    ImGui::PopTextWrapPos();
    ImGui::End();
}

}  // namespace

void DebugMananger::Log(std::string line) {
    const std::scoped_lock lock(Overlay::Instance().listLock);
    Overlay::Instance().debugInfoList.push_back(std::move(line));
}

std::vector<std::string> DebugMananger::lines() {
    const std::scoped_lock lock(Overlay::Instance().listLock);
    // The copy is made under the lock, so the caller can read it while other threads add lines.
    return Overlay::Instance().debugInfoList;
}

void DebugMananger::DebugSwitch() {
    Overlay& overlay = Overlay::Instance();
    overlay.DebugInfo = !overlay.DebugInfo;
    if (overlay.DebugInfo) {
        // clearLines and Log each take the lock themselves, so it must not be held here.
        clearLines();
        Log(std::to_string(++overlay.DebugCount));
    }
}

void DebugMananger::onStart() {
    prevTime = GameTime::get().realNow();
}

void DebugMananger::onFrame() {
    if (Overlay::Instance().allowShowFPS)
        countFrame();

    // The GUI runs only while someone listens to it.
    if (drawing == GameSwitches::get().debugLogSwitch)
        return;
    // Reached only when the two differ, so each change of the switch connects or disconnects once.
    drawing = !drawing;
    if (drawing)
        DebugGui::get().gui.connect(*this, [this] { draw(); });
    else
        DebugGui::get().gui.disconnect(*this);
}

void DebugMananger::draw() const {
    // A tutorial step waits for a touch that the buttons or the log could be lying over.
    if (const Tutorial* tutorial = Tutorial::current(); tutorial && tutorial->isShown())
        return;
    Overlay& overlay = Overlay::Instance();
    drawButtons(overlay);
    if (overlay.DebugInfo)
        drawLog(overlay);
    if (overlay.allowShowFPS)
        ImGui::GetForegroundDrawList()->AddText(kFpsPosition, IM_COL32_WHITE, fmt::format("FPS:{:.2f}", fps).c_str());
}

void DebugMananger::countFrame() {
    ++updateFrams;
    const double now = GameTime::get().realNow();
    if (now >= prevTime + kSecondsPerSample) {
        // Divides by the time that really passed, not by the half second: 31 frames in 0.51
        // seconds give 60.78.
        fps = static_cast<float>(updateFrams / (now - prevTime));
        prevTime = now;
        updateFrams = 0;
    }
}
