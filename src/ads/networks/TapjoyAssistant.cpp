/*
 * Keeps the listed offerwall placements filled by visiting them in turn, one request at a time,
 * once the system is connected.
 */
#include "ads/networks/TapjoyAssistant.h"

#include "ads/networks/TJManager.h"

namespace qorn {

void TapjoyAssistant::Start()
{
    if (!TJManager::system().isDummy())
        StartTask(PlacementCR());
}

Task TapjoyAssistant::PlacementCR()
{
    constexpr float pollSeconds = 1;

    const TJSystem& system = TJManager::system();
    while (!system.isInitialised)
        co_await NextFrame();

    for (;;) {
        for (std::size_t i = 0; i < placements.size(); ++i) {
            Placement& placement = placements[i];
            // With maxRequests 3, three requests are counted and the next visit disables the
            // entry. Zero or less sets no limit.
            if (placement.maxRequests > 0 && placement.requestCount >= placement.maxRequests)
                placement.enabled = false;
            if (!placement.enabled)
                continue;

            float pause = pollSeconds;
            if (!system.IsPlacementAvailable(placement.name)) {
                Request(placement, pause);
                // The request's action writes to pause by reference, so this wait keeps pause
                // alive until the answer is in.
                while (system.isRequestingPlacement)
                    co_await NextFrame();
            }
            co_await Seconds(pause);
        }
        // Gives up the frame even when no placement is enabled; without it the outer loop would
        // then never yield.
        co_await NextFrame();
    }
}

// The answer, if one comes, sets the pause.
void TapjoyAssistant::Request(Placement& placement, float& pause)
{
    ++placement.requestCount;
    TJManager::system().RequestPlacement(placement.name, [&](bool success, const std::string& name) {
        pause = success ? placement.successWait : placement.failWait;
        if (success)
            onPlacementAvailable(name);
    });
}

} // namespace qorn
