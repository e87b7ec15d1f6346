// Turns what the player earns on the offerwall into tokens. The wall keeps the balance: whatever is found there is
// credited, and then spent. A spend can fail, so the record remembers how much of the balance has been paid already.
#pragma once

#include "engine/Component.h"

namespace qorn {

class TJSystem;

class OfferwallEarnings : public Component {
public:
    explicit OfferwallEarnings(TJSystem& wall) : Component(Stage::Never), wall(wall) {}

private:
    void Awake() override;
    void Start() override;

    Task Enquire(); // until the wall accepts
    Task RequestTJPoints();
    void Credit(int balance);

    TJSystem& wall;
};

} // namespace qorn
