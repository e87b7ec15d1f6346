// Two independent loaders, each of which adds one scene at a time to those that are loaded.
#pragma once

#include "engine/Component.h"
#include "engine/Scenes.h"
#include "engine/Single.h"

namespace qorn {

class AdditiveLoader : public Component {
public:
    // The load still counts as running inside the handlers. One that failed is not announced.
    Signal<const std::string&> onSceneLoaded;

    bool isLoading() const { return operation != nullptr; }
    float progress() const { return operation ? operation->Progress() : 0; }

protected:
    AdditiveLoader() : Component(Stage::Never) {}

    Task LoadCoroutine(std::string scene);
    Task WaitUntilIdle() const;

private:
    std::shared_ptr<const SceneLoading> operation;
};

// A component for a scene to carry; it runs the load on itself.
class SceneLoader : public AdditiveLoader, public Single<SceneLoader> {
public:
    // False while another load is running.
    bool LoadScene(std::string scene);
    Task WaitForLoadToComplete() const { return WaitUntilIdle(); }
};

namespace Toolbox {

// Always there; it runs each load on a hidden object that lasts as long as the load.
class SceneLoad : public AdditiveLoader, public Single<SceneLoad> {
public:
    // Ignored while another load is running.
    static void BeginAsyncLoad(std::string scene);
    static Task WaitForLoadToFinish() { return comp().WaitUntilIdle(); }

private:
    Task LoadThenDestroy(std::string scene, SceneObject& proxy);
};

} // namespace Toolbox
} // namespace qorn
