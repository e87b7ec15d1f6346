// The strip that slides down from the top of the screen when a quest has moved on. It has a queue of its own,
// and runs whether or not a popup is up.
#pragma once

#include "engine/Timers.h"
#include "popups/BoundedList.h"

#include <string>

namespace qorn {

class NuiContainer;
class NuiFlowingText;
class NuiPicture;
class NuiRoot;

class QuestBanner {
public:
    void Create(NuiRoot& root);

    // When ten are waiting, the second oldest makes room. An empty message is never shown.
    void Queue(std::string message);
    void Step();

    bool IsRunning() const { return shown < duration; }
    bool IsIdle() const { return !IsRunning() && waiting.empty(); }

private:
    void ShowNext();
    void Slide();

    BoundedList<std::string, 10> waiting;
    // In its own time, from the start of its slide in to the end of its slide out.
    static constexpr float duration = 2.5f;

    Stopwatch clock;
    float shown = duration; // seconds of the banner's own time, which runs faster than the game's
    NuiContainer* container = nullptr;
    NuiPicture* background = nullptr;
    NuiFlowingText* progress = nullptr;
};

} // namespace qorn
