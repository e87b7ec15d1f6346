/*
 * Owns scene objects and components, calls their hooks through Guard, and takes them apart in two
 * phases. An adopted component wakes at once, waits in `unstarted` until it is active, and is then
 * reached by Update through its stage's list. Destruction runs the hooks of whatever is doomed and
 * sweeps the tasks until nothing more is pending; only then is memory freed, so the raw pointers
 * held in the other lists stay good while hooks run.
 */
#include "engine/World.h"

#include "engine/Guard.h"

// Hooks add objects and components while these lists are walked, so the loops here go by index.

namespace qorn {

SceneObject* World::Find(std::string_view name) const
{
    const auto found = std::ranges::find(objects, name, &SceneObject::name);
    return found == objects.end() ? nullptr : found->get();
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object)
{
    return *objects.emplace_back(std::move(object));
}

Component& World::Adopt(std::unique_ptr<Component> owned)
{
    Component& component = *components.emplace_back(std::move(owned));
    unstarted.push_back(&component);
    // `stages` has no list for Stage::Never, whose index would be one past its end.
    if (component.stage != Stage::Never)
        stages[static_cast<std::size_t>(component.stage)].push_back(&component);

    Guard(component.object->name, [&component] { component.Awake(); });
    component.RefreshActive();
    return component;
}

// Most components that wait to start belong to pages not shown, so they are looked at only once one may start.
void World::StartNewComponents()
{
    // Cleared before the walk, so that a component activated by another's Start can ask for a
    // further look at the next call.
    if (!std::exchange(mayStart, false))
        return;
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component& component = *unstarted[i];
        if (component.active) {
            component.started = true;
            Guard(component.object->name, [&component] { component.Start(); });
        }
    }
    std::erase_if(unstarted, [](const Component* component) { return component->started; });
}

void World::Update(Stage stage)
{
    const std::vector<Component*>& members = stages[static_cast<std::size_t>(stage)];
    // The size is read anew each time, so a component added to this stage by a hook is reached in
    // the same walk, but passed over until StartNewComponents has started it.
    for (std::size_t i = 0; i < members.size(); ++i) {
        Component& component = *members[i];
        if (component.active && component.started)
            Guard(component.object->name, [&component] { component.Update(); });
    }
}

template <typename Hook>
void World::Announce(Hook hook)
{
    // The count is taken once: if one of five components adds a sixth, five are told. Inactive and
    // unstarted ones are told too.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        Guard(components[i]->object->name, [&] { hook(*components[i]); });
}

void World::AnnouncePause(bool paused)
{
    Announce([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::AnnounceFocus(bool focused)
{
    Announce([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::AnnounceResize()
{
    Announce([](Component& component) { component.OnScreenResized(); });
}

void World::AnnounceQuit()
{
    Announce([](Component& component) { component.OnApplicationQuit(); });
}

void World::CarryOutDestruction()
{
    // The hooks may destroy more, and so may the locals of a task that is swept away.
    bool anyDestroyed = false;
    do {
        while (std::exchange(destructionPending, false)) {
            RunDestroyHooks();
            anyDestroyed = true;
        }
        tasks.Sweep();
    } while (destructionPending);
    if (anyDestroyed)
        FreeTheDestroyed();
}

void World::DestroyScene()
{
    // Marking the roots is enough: RunDestroyHooks dooms what hangs below them, persistent or not.
    // What hangs below a persistent root is left alone.
    for (const auto& object : objects)
        if (!object->parent && !object->persistent)
            object->Destroy();
    CarryOutDestruction();
}

void World::DestroyEverything()
{
    // An object that a hook makes need not be doomed, and then outlives CarryOutDestruction; hence
    // another round until none is left.
    while (!objects.empty()) {
        for (const auto& object : objects)
            object->Destroy();
        CarryOutDestruction();
    }
}

void World::DoomDescendants(SceneObject& object)
{
    for (SceneObject* child : object.children) {
        if (!std::exchange(child->doomed, true))
            DoomDescendants(*child);
    }
}

// Newest first, so that a component goes before those that it was built on.
void World::RunDestroyHooks()
{
    for (const auto& object : objects)
        if (object->doomed)
            DoomDescendants(*object);

    const std::size_t objectCount = objects.size();
    const std::size_t componentCount = components.size();
    // With three components, i runs 2, 1, 0. A fourth made by a hook is left for the next pass,
    // which the changed count asks for.
    for (std::size_t i = componentCount; i-- > 0;) {
        Component& component = *components[i];
        if (component.destroyed || !(component.doomed || component.object->doomed))
            continue;
        // Set before the hook, so FindAll no longer gives the component while its OnDestroy runs,
        // and a further pass skips it.
        component.destroyed = true;
        component.RefreshActive();
        Guard(component.object->name, [&component] { component.OnDestroy(); });
        component.connections.clear();
        tasks.StopAll(component);
    }

    // Whatever the hooks made may stand on a doomed object.
    destructionPending |= objects.size() != objectCount || components.size() != componentCount;
}

void World::FreeTheDestroyed()
{
    const auto isDestroyed = [](const Component* component) { return component->destroyed; };
    // These predicates read the components and children that they drop, so the lists are thinned
    // out before anything is freed.
    std::erase_if(unstarted, isDestroyed);
    for (std::vector<Component*>& members : stages)
        std::erase_if(members, isDestroyed);

    for (const auto& object : objects) {
        std::erase_if(object->components, isDestroyed);
        std::erase_if(object->children, [](const SceneObject* child) { return child->doomed; });
    }
    for (std::size_t i = components.size(); i-- > 0;)
        if (components[i]->destroyed)
            components[i].reset();
    std::erase(components, nullptr);
    std::erase_if(objects, [](const auto& object) { return object->doomed; });
}

} // namespace qorn
