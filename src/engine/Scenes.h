// A scene is a name and the function that creates its objects. Loading one takes effect when the next frame begins.
#pragma once

#include "engine/Signal.h"

#include <map>
#include <set>
#include <string>

namespace qorn {

class World;

enum class LoadSceneMode { Single, Additive };

// Loading a name that was never registered logs an error and is done, but not loaded.
struct SceneLoading {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool isDone = false;

    float Progress() const { return isDone ? 1 : 0; }
};

class Scenes {
public:
    void Register(std::string name, std::function<void()> build);
    std::shared_ptr<const SceneLoading> Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    bool IsLoaded(std::string_view name) const { return loaded.contains(name); }

    // After the scene's components have had Awake, before they start.
    Signal<const std::string&, LoadSceneMode> onSceneLoaded;

    void CarryOutLoads(World& world);

private:
    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::set<std::string, std::less<>> loaded;
    std::vector<std::shared_ptr<SceneLoading>> pending;
};

} // namespace qorn
