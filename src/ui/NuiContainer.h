// Controls that only hold others, so that a group can be moved, hidden, disabled or locked as one.
#pragma once

#include "ui/NuiBaseControl.h"

namespace qorn {

class NuiContainer : public NuiBaseControl {
public:
    static constexpr std::string_view className = "NuiContainer";

    static NuiContainer& Create(std::string id, Vec2 localPosition = {});
};

// The top of a tree of controls. It hangs from an ordinary scene object, and never from a control.
class NuiRoot : public NuiBaseControl {
public:
    static constexpr std::string_view className = "NuiRoot";

    static NuiRoot& Create(std::string id, Vec2 position, SceneObject& parent);
    static NuiRoot& Create(std::string id, SceneObject& parent) { return Create(std::move(id), {}, parent); }

    // Re-hangs the root, keeping its place in the world.
    void Init(SceneObject& parent);

    using NuiBaseControl::SetParent;
    void SetParent(NuiBaseControl*) override {}
};

} // namespace qorn
