// Keeps a list of offerwall placements requested in the background, so that they are ready when the game wants them.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <deque>
#include <string>

namespace qorn {

class TapjoyAssistant : public Component, public Single<TapjoyAssistant> {
public:
    struct Placement {
        std::string name;
        int maxRequests = 0; // refused ones count too; 0 or less for no limit
        float successWait = 1;
        float failWait = 30;
        bool enabled = true;
        int requestCount = 0;
    };

    TapjoyAssistant() : Component(Stage::Never) {}

    void AddPlacement(std::string name, int maxRequests = 0, float successWait = 1, float failWait = 30)
    {
        placements.push_back({std::move(name), maxRequests, successWait, failWait});
    }

    std::deque<Placement> placements; // one may be added while another is being requested
    Signal<const std::string&> onPlacementAvailable;

private:
    void Start() override;
    Task PlacementCR();
    void Request(Placement& placement, float& pause);
};

} // namespace qorn
