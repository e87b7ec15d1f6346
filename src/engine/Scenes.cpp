/*
 * Queues scene loads and carries them out later, in the order in which they were asked for. Load
 * returns a shared record, which CarryOutLoads marks as done before it builds the scene.
 */
#include "engine/Scenes.h"

#include "engine/Guard.h"
#include "engine/World.h"

namespace qorn {

void Scenes::Register(std::string name, std::function<void()> build)
{
    builders.insert_or_assign(std::move(name), std::move(build));
}

std::shared_ptr<const SceneLoading> Scenes::Load(std::string name, LoadSceneMode mode)
{
    return pending.emplace_back(std::make_shared<SceneLoading>(SceneLoading{std::move(name), mode}));
}

void Scenes::CarryOutLoads(World& world)
{
    // The queue is emptied first, so a load requested by a builder or handler waits for the next
    // call.
    for (const auto& load : std::exchange(pending, {})) {
        load->isDone = true;
        const auto builder = builders.find(load->name);
        if (builder == builders.end()) {
            LogError("There is no scene called \"{}\"", load->name);
            continue;
        }
        if (load->mode == LoadSceneMode::Single) {
            world.DestroyScene();
            loaded.clear();
        }
        loaded.insert(load->name);
        Guard(load->name, builder->second);
        Guard(load->name, [&] { onSceneLoaded(load->name, load->mode); });
    }
}

} // namespace qorn
