// The rules with the shipped tables and no screen. What they ask of the layers above is written down instead.
#pragma once

#include "harness/EngineTest.h"
#include "progress/Achievements.h"
#include "progress/Exchange.h"
#include "progress/Notifications.h"
#include "progress/Offers.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"

#include <gmock/gmock.h>

namespace qorn {

using testing::ElementsAre;
using testing::IsEmpty;

class ProgressTest : public EngineTest {
protected:
    ProgressTest();

    // Quits, and starts again on the same save.
    void Relaunch();
    void RelaunchAsNewPlayer();

    void SetClock(const DateTime& time);
    static std::string Table(std::string_view name);
    static void FindSection(int section);

    std::string configOverrides; // rows that win over the shipped ones from the next launch on
    std::vector<ProgressPopup> popups;
    std::vector<ProgressEvent> events;
    std::vector<int> reminderDelays;
    bool notificationsAllowed = true;

private:
    void Launch();
};

} // namespace qorn
