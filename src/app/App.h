// One run of the game, on whatever device the Platform describes. The App owns everything that changes, so a
// process can make one, destroy it and make another with nothing left over.
#pragma once

#include "app/Settings.h"
#include "engine/Engine.h"

namespace qorn {

class App {
public:
    // The first scene is built in the first Step.
    App(const Platform& platform, Settings settings, bool developer);
    ~App();

    void Step() { engine->Step(); }
    bool IsQuitting() const { return engine->IsQuitting(); }

    // Makes something that outlives every component and the engine, such as a stand-in for an outside service.
    template <typename T, typename... Args>
    T& Own(Args&&... args)
    {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        owned.push_back(made);
        return *made;
    }

    const Settings settings;
    const bool developer;

private:
    std::vector<std::shared_ptr<void>> owned;
    std::unique_ptr<Engine> engine;
};

} // namespace qorn
