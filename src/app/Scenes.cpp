#include "app/Scenes.h"

#include "app/App.h"

namespace qorn {
namespace {

void BuildBootScene(App&)
{
    Engine::comp().scenes.Load("Main");
}

void BuildMainScene(App&) {}

} // namespace

void RegisterScenes(App& app)
{
    Scenes& scenes = Engine::comp().scenes;
    scenes.Register("Boot", [&app] { BuildBootScene(app); });
    scenes.Register("Main", [&app] { BuildMainScene(app); });
}

} // namespace qorn
