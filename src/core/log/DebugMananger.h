#pragma once

#include "core/UnitySingleton.h"

/// The developer's overlay: a window with the log's lines, and a frame-rate counter. It is drawn only while
/// `debugLogSwitch` is on, but collects lines all the time.
class DebugMananger : public UnitySingleton<DebugMananger> {
public:
    /// Each adds the line as it is. Safe on any thread.
    static void Log(std::string line);
    static void LogWarning(std::string line) { Log(std::move(line)); }
    static void LogError(std::string line) { Log(std::move(line)); }
    /// Oldest first.
    static std::vector<std::string> lines();

    /// Opens or closes the log window; opening it starts the list afresh, with the number of times it was opened so.
    static void DebugSwitch();

private:
    void onStart() override;
    void onFrame() override;
    void countFrame();
    void draw() const;

    bool drawing = false;
    double prevTime = 0;
    int updateFrams = 0;
    float fps = 0;
};
