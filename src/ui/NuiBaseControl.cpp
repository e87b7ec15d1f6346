/*
 * Holds the state of a control and brings its sprites up to date after a change. A change goes
 * through SyncRequired, which puts the control in its renderer's awaitingSync list; the renderer
 * then calls SyncIfRequired, which runs the derived Sync. Sync gets its corners from
 * CalculatePositions and writes them with ShowQuad and HideQuadsFrom. The tree is held twice, in
 * the scene objects and in own.parent and own.children, and SetParent changes both together.
 */
#include "ui/NuiBaseControl.h"

#include <fmt/core.h>

namespace qorn {
namespace {

// How much of a control lies to the left of its position.
float ShareBefore(Nui::HorizontalAnchor anchor)
{
    // A control 100 wide at x = 0 spans 0 to 100 with Left, -100 to 0 with Right and -50 to 50
    // with Centre.
    return anchor == Nui::HorizontalAnchor::Left ? 0 : anchor == Nui::HorizontalAnchor::Right ? 1 : 0.5f;
}

// How much of it lies below.
float ShareBefore(Nui::VerticalAnchor anchor)
{
    // Y grows upwards, so Top gives 1: the whole height hangs below the position.
    return anchor == Nui::VerticalAnchor::Bottom ? 0 : anchor == Nui::VerticalAnchor::Top ? 1 : 0.5f;
}

} // namespace

void NuiBaseControl::Establish(std::string_view className, NuiControlRenderer* controlRenderer, Vec2 localPosition)
{
    own.instanceId = NuiShared::Get().nextInstanceId++;
    if (id().empty())
        Object().name = fmt::format("{} [{}]", className, own.instanceId);
    Object().localPosition = localPosition;
    renderer = controlRenderer;
    // Comes after renderer is set, because without one nothing is queued.
    SyncRequired();
}

void NuiBaseControl::OnDestroy()
{
    // Both ends of each link are cut, so that no parent or child keeps a pointer to this control.
    if (own.parent)
        std::erase(own.parent->own.children, this);
    for (NuiBaseControl* child : own.children)
        child->own.parent = nullptr;
    if (!renderer)
        return;

    // The list holds plain pointers, so a waiting control has to leave it before it goes.
    std::erase(renderer->awaitingSync, this);
    HideQuadsFrom(0);
}

void NuiBaseControl::ChangeUnlessNear(Vec2& field, Vec2 value)
{
    // The comparison is with the stored value, so small steps that are dropped one by one still
    // get through once they add up.
    if (!Nui::IsNear(field, value))
        Change(field, value);
}

void NuiBaseControl::SetSize(Vec2 value)
{
    ChangeUnlessNear(own.size, value);
}

void NuiBaseControl::SetScale(Vec2 value)
{
    ChangeUnlessNear(own.scale, value);
}

void NuiBaseControl::SetAnchorOffset(Vec2 value)
{
    ChangeUnlessNear(own.anchorOffset, value);
}

void NuiBaseControl::SetColour(Colour value)
{
    // Dot takes two components, so the squared distance is summed in two halves. Fading alpha from
    // 1 to 0.5 gives 0.25.
    const Vec2 redGreen{value.r - own.colour.r, value.g - own.colour.g};
    const Vec2 blueAlpha{value.b - own.colour.b, value.a - own.colour.a};
    if (Dot(redGreen, redGreen) + Dot(blueAlpha, blueAlpha) >= Nui::negligible)
        Change(own.colour, value);
}

void NuiBaseControl::SetPosition(Vec2 value)
{
    if (Nui::IsNear(position(), value))
        return;
    Object().SetPosition(value);
    // The children's corners are in world units, so they move too although nothing of their own
    // has changed.
    SyncRequired(true);
}

void NuiBaseControl::SetLocalPosition(Vec2 value)
{
    if (Nui::IsNear(localPosition(), value))
        return;
    Object().localPosition = value;
    SyncRequired(true);
}

void NuiBaseControl::SetLocalRotation(float degrees)
{
    // Compared exactly, unlike a position: the slightest turn marks the whole subtree.
    if (std::exchange(Object().localRotation, degrees) != degrees)
        SyncRequired(true);
}

void NuiBaseControl::SetParent(NuiBaseControl* newParent)
{
    // Setting the same parent again would otherwise move the control to the end of the parent's
    // list.
    if (newParent == own.parent)
        return;
    Object().SetParent(newParent ? &newParent->Object() : nullptr);
    if (own.parent)
        std::erase(own.parent->own.children, this);
    own.parent = newParent;
    if (own.parent)
        own.parent->own.children.push_back(this);
    SyncRequired(true);
}

void NuiBaseControl::FindChildren()
{
    // The old links are cleared first, since SetParent returns early for a control that still
    // names this one as its parent and would leave it out of the new list.
    for (NuiBaseControl* child : std::exchange(own.children, {}))
        child->own.parent = nullptr;
    for (const SceneObject* object : Object().Children())
        if (auto* child = object->Get<NuiBaseControl>())
            child->SetParent(this);
}

void NuiBaseControl::ChangeSwitch(bool& field, bool value, Signal<NuiBaseControl&>& changed)
{
    // The field is written before the signal goes out, so a handler reads the new state, and
    // setting the same value again raises no signal.
    if (std::exchange(field, value) == value)
        return;
    SyncRequired();
    changed(*this);
}

void NuiBaseControl::SetHidden(bool value)
{
    // Has to come before ChangeSwitch, which overwrites own.hidden and would make this test fail.
    if (value != own.hidden)
        if (auto* ownMesh = Object().Get<MeshRenderer>())
            ownMesh->SetEnabled(!value);
    ChangeSwitch(own.hidden, value, onHiddenChanged);
}

void NuiBaseControl::SetDisabled(bool value)
{
    ChangeSwitch(own.disabled, value, onDisabledChanged);
}

void NuiBaseControl::SetLocked(bool value)
{
    ChangeSwitch(own.locked, value, onLockedChanged);
}

// By index: a handler of the change may add children.
void NuiBaseControl::SetRecursive(void (NuiBaseControl::*set)(bool), bool value)
{
    (this->*set)(value);
    for (std::size_t i = 0; i < own.children.size(); ++i)
        own.children[i]->SetRecursive(set, value);
}

void NuiBaseControl::SyncRequired(bool syncChildren)
{
    // The exchange stands last, so the mark goes up only together with a queue entry. Ten setters
    // in one frame queue the control once, and a container is never marked.
    if (renderer && !IsDestroyed() && !std::exchange(syncRequired, true))
        renderer->awaitingSync.push_back(this);
    // Goes on even where this control was already marked or has no renderer, as its children may
    // still be unmarked.
    if (syncChildren)
        for (NuiBaseControl* child : own.children)
            child->SyncRequired(true);
}

// The mark stays during Sync, so that what a control sets on itself there asks for no second one.
void NuiBaseControl::SyncIfRequired()
{
    if (!syncRequired)
        return;
    try {
        Sync();
    } catch (...) {
        // A mark left up after a failure would keep SyncRequired from ever queueing the control
        // again.
        syncRequired = false;
        throw;
    }
    syncRequired = false;
}

std::optional<Rect> NuiBaseControl::DrawnRect() const
{
    // Stays empty until a visible quad is met, so the box does not wrongly take in the origin.
    std::optional<Rect> bounds;
    for (const SPRITE* quad : quads)
        if (!quad->hidden())
            bounds = bounds ? bounds->Union(quad->GetRect()) : quad->GetRect();
    return bounds;
}

Transform NuiBaseControl::Axes() const
{
    const Transform world = Object().WorldTransform();
    // Unit axes keep the rotation and drop any scaling, so a quad is sized by own.size and
    // own.scale alone.
    return {world.origin, Normalised(world.xAxis), Normalised(world.yAxis)};
}

Rect NuiBaseControl::AnchoredRect(Vec2 extent) const
{
    // An extent of {100, 40} anchored Left and Top gives a min of {0, -40}.
    const Vec2 min = -extent * Vec2{ShareBefore(own.horizontalAnchor), ShareBefore(own.verticalAnchor)};
    return {min.x, min.y, extent.x, extent.y};
}

Quad NuiBaseControl::CalculatePositions() const
{
    const Transform axes = Axes();
    // The offset is taken off after scaling and before rotation. A width of 100 at scale 2,
    // anchored Left with an x offset of 10, spans -10 to 190 along the control's own x axis.
    Quad corners = QuadOf(AnchoredRect(own.size * own.scale));
    for (Vec2& corner : corners)
        corner = axes.ToWorld(corner - own.anchorOffset);
    return corners;
}

void NuiBaseControl::ShowQuad(std::size_t slot, const Quad& corners, const Quad& uvs, Colour tint)
{
    // Slots must be filled in order: the slot just past the end adds a quad, and one further on
    // would be out of range.
    if (slot == quads.size())
        CreateQuad();
    SPRITE& quad = *quads[slot];
    quad.SetPositions(corners);
    quad.SetUVs(uvs);
    quad.SetColour(tint);
    quad.SetDepth(own.depth);
    quad.SetHidden(false);
}

void NuiBaseControl::HideQuadsFrom(std::size_t slot)
{
    for (; slot < quads.size(); ++slot)
        quads[slot]->SetHidden(true);
    // ShowQuad asks for no refresh itself, so a re-sync has to end here or with a RefreshRequired
    // of its own.
    renderer->spriteBatch().RefreshRequired();
}

void NuiBaseControl::CreateQuad()
{
    quads.push_back(&renderer->spriteBatch().CreateSprite(Quad{}, Quad{}, own.colour, own.depth, 0, true));
}

void NuiBaseControl::SyncQuad(const Nui::Frame& frame, Colour tint)
{
    // Must precede CalculatePositions, which reads own.size.
    SetSize(frame.size);
    ShowQuad(0, CalculatePositions(), QuadBetween(frame.minUV, frame.maxUV), tint);
    renderer->spriteBatch().RefreshRequired();
}

} // namespace qorn
