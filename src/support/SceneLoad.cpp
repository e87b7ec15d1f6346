#include "support/SceneLoad.h"

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "support/Coroutines.h"

namespace qorn {

Task AdditiveLoader::LoadCoroutine(std::string scene)
{
    Scenes& scenes = Engine::comp().scenes;
    operation = scenes.Load(scene, LoadSceneMode::Additive);
    while (!operation->isDone)
        co_await NextFrame();
    if (scenes.IsLoaded(scene))
        Guard(scene, [&] { onSceneLoaded(scene); });
    operation.reset();
}

Task AdditiveLoader::WaitUntilIdle() const
{
    return Until([this] { return !isLoading(); });
}

bool SceneLoader::LoadScene(std::string scene)
{
    if (isLoading())
        return false;
    StartTask(LoadCoroutine(std::move(scene)));
    return true;
}

namespace Toolbox {

void SceneLoad::BeginAsyncLoad(std::string scene)
{
    if (comp().isLoading())
        return;
    Surrogate& proxy = Spawn<Surrogate>("[Toolbox.SceneLoad.Proxy]");
    proxy.Object().KeepAcrossScenes();
    proxy.StartTask(comp().LoadThenDestroy(std::move(scene), proxy.Object()));
}

Task SceneLoad::LoadThenDestroy(std::string scene, SceneObject& proxy)
{
    co_await LoadCoroutine(std::move(scene));
    proxy.Destroy();
}

} // namespace Toolbox
} // namespace qorn
