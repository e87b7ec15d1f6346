#include "app/App.h"

#include "app/Scenes.h"
#include "support/Support.h"

namespace qorn {

App::App(const Platform& platform, Settings settings, bool developer)
    : settings(std::move(settings)), developer(developer), engine(std::make_unique<Engine>(platform))
{
    InstallSupport();
    RegisterScenes(*this);
    engine->scenes.Load("Boot");
}

// Newest first, since each may refer to those before it.
App::~App()
{
    engine.reset();
    while (!owned.empty())
        owned.pop_back();
}

} // namespace qorn
