// Every screen is a tree of controls, each on a scene object of its own, made once and then shown, hidden and moved.
//
// A setter draws nothing. It stores a value that differs and marks the control, whose renderer has it re-sync
// (work out its quads and touch rectangle afresh) later in the same frame. A control at rest costs nothing.
// Position and rotation pass down the tree; scale, colour, depth, hidden, disabled and locked do not.
#pragma once

#include "engine/SceneObject.h"
#include "ui/NuiControlRenderer.h"

namespace qorn {

class NuiBaseControl : public NuiComponent {
public:
    Signal<NuiBaseControl&> onHiddenChanged;
    Signal<NuiBaseControl&> onDisabledChanged;
    Signal<NuiBaseControl&> onLockedChanged;
    bool multiTouch = false; // otherwise only the frame's first touch is looked at

    const std::string& id() const { return Object().name; }
    int instanceId() const { return own.instanceId; }
    NuiControlRenderer* controlRenderer() const { return renderer; } // null for containers
    std::span<SPRITE* const> sprites() const { return quads; }

    Vec2 size() const { return own.size; } // before scale
    Vec2 scale() const { return own.scale; }
    Vec2 anchorOffset() const { return own.anchorOffset; } // a positive one moves the quad left and down
    Nui::HorizontalAnchor horizontalAnchor() const { return own.horizontalAnchor; }
    Nui::VerticalAnchor verticalAnchor() const { return own.verticalAnchor; }
    float depth() const { return own.depth; }
    Colour colour() const { return own.colour; }

    void SetSize(Vec2 value);
    void SetScale(Vec2 value);
    void SetScale(float value) { SetScale({value, value}); }
    void SetAnchorOffset(Vec2 value);
    void SetHorizontalAnchor(Nui::HorizontalAnchor value) { Change(own.horizontalAnchor, value); }
    void SetVerticalAnchor(Nui::VerticalAnchor value) { Change(own.verticalAnchor, value); }
    void SetDepth(float value) { Change(own.depth, value); }
    void SetColour(Colour value);

    Vec2 position() const { return Object().Position(); }
    Vec2 localPosition() const { return Object().localPosition; }
    float localPositionX() const { return localPosition().x; }
    float localPositionY() const { return localPosition().y; }
    float localRotation() const { return Object().localRotation; } // degrees, anticlockwise

    void SetPosition(Vec2 value);
    void SetLocalPosition(Vec2 value);
    void SetLocalPositionX(float x) { SetLocalPosition({x, localPositionY()}); }
    void SetLocalPositionY(float y) { SetLocalPosition({localPositionX(), y}); }
    void SetLocalRotation(float degrees);

    NuiBaseControl* parent() const { return own.parent; }
    std::span<NuiBaseControl* const> children() const { return own.children; }

    // Keeps the local position and rotation.
    virtual void SetParent(NuiBaseControl* newParent);
    void SetParent(NuiBaseControl& newParent) { SetParent(&newParent); }

    // Reads the list of children from the scene again, for when objects were re-hung there directly.
    void FindChildren();

    // Each of the three stops touches. A disabled control looks as usual; a locked one has a look of its own.
    bool hidden() const { return own.hidden; }
    bool disabled() const { return own.disabled; }
    bool locked() const { return own.locked; }
    bool IgnoresTouches() const { return own.hidden || own.disabled || own.locked; }

    virtual void SetHidden(bool value);
    virtual void SetDisabled(bool value);
    virtual void SetLocked(bool value);
    void SetHiddenRecursive(bool value) { SetRecursive(&NuiBaseControl::SetHidden, value); }
    void SetDisabledRecursive(bool value) { SetRecursive(&NuiBaseControl::SetDisabled, value); }
    void SetLockedRecursive(bool value) { SetRecursive(&NuiBaseControl::SetLocked, value); }

    void SyncRequired(bool syncChildren = false);
    void SyncIfRequired();

    // Where in the world a finger could press the control; nothing when it could not.
    virtual std::optional<Rect> PressableRect() const { return std::nullopt; }

    // The upright box round the quads that are showing, as of the last re-sync.
    std::optional<Rect> DrawnRect() const;

    // The corners in the world of a quad of the control's size as it stands now, placed by its anchors.
    Quad CalculatePositions() const;

protected:
    explicit NuiBaseControl(Stage stage = Stage::Never) : NuiComponent(stage) {}

    // A control with an empty id is named after its class and its instance number.
    template <typename T>
    static T& Create(std::string id, NuiControlRenderer* renderer, Vec2 localPosition)
    {
        T& control = Spawn<T>(std::move(id));
        control.NuiBaseControl::Establish(T::className, renderer, localPosition);
        return control;
    }

    template <typename T>
    void Change(T& field, const T& value)
    {
        if (field != value) {
            field = value;
            SyncRequired();
        }
    }

    virtual void Sync() {}
    void OnDestroy() override;

    // The world position, with right and up of unit length.
    Transform Axes() const;

    // A rectangle of that size placed by the anchors, relative to the control's position.
    Rect AnchoredRect(Vec2 extent) const;

    // A re-sync shows its quads slot by slot, making those that are missing, and ends by hiding the rest.
    void CreateQuad();
    void ShowQuad(std::size_t slot, const Quad& corners, const Quad& uvs, Colour tint);
    void HideQuadsFrom(std::size_t slot);

    // The whole re-sync of a visible control of one quad, which takes the frame's size.
    void SyncQuad(const Nui::Frame& frame, Colour tint);

    NuiControlRenderer* renderer = nullptr;
    std::vector<SPRITE*> quads;

private:
    void Establish(std::string_view className, NuiControlRenderer* controlRenderer, Vec2 localPosition);
    void ChangeUnlessNear(Vec2& field, Vec2 value);
    void ChangeSwitch(bool& field, bool value, Signal<NuiBaseControl&>& changed);
    void SetRecursive(void (NuiBaseControl::*set)(bool), bool value);

    struct {
        int instanceId = 0;
        Vec2 size;
        Vec2 scale{1, 1};
        Vec2 anchorOffset;
        Nui::HorizontalAnchor horizontalAnchor = Nui::HorizontalAnchor::Centre;
        Nui::VerticalAnchor verticalAnchor = Nui::VerticalAnchor::Centre;
        float depth = 0;
        Colour colour;
        NuiBaseControl* parent = nullptr;
        std::vector<NuiBaseControl*> children;
        bool hidden = false;
        bool disabled = false;
        bool locked = false;
    } own;
    bool syncRequired = false;
};

} // namespace qorn
