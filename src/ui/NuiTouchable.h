// What buttons and touch areas have in common: a touch box that follows the control and is fed each frame's touches.
// `Self` is the class that handlers are given, `Base` the kind of control that is made touchable.
#pragma once

#include "ui/NuiBaseControl.h"
#include "ui/NuiHelper.h"
#include "ui/TouchBox.h"

namespace qorn {

template <typename Self, typename Base = NuiBaseControl>
class NuiTouchable : public Base {
public:
    using TouchEvent = Signal<Self&, const CustomTouch&>;

    // None is raised for a finger that is let go because the control was hidden, disabled or locked.
    TouchEvent onTouchBegan;
    TouchEvent onTouchEnded;    // the click
    TouchEvent onTouchAborted;  // the finger slid off
    TouchEvent onTouchCanceled; // the finger vanished, or input was switched off

    // Calls the action at every click, for as long as the control lives.
    void OnClick(std::function<void()> action)
    {
        this->Listen(onTouchEnded, [action = std::move(action)](Self&, const CustomTouch&) { action(); });
    }

    const TouchBox& touchBox() const { return box; }

    std::optional<Rect> PressableRect() const override { return this->IgnoresTouches() ? std::nullopt : TouchRect(); }

protected:
    NuiTouchable() : Base(Stage::Controls) {}

    // In world units, before the touch offset.
    virtual std::optional<Rect> TouchRect() const = 0;
    virtual void SyncSprites() {}

    void CreateTouchBoxes()
    {
        Relay(box.onTouchBegan, onTouchBegan, true);
        Relay(box.onTouchEnded, onTouchEnded, false);
        Relay(box.onTouchMovedInsideToOutside, onTouchAborted, false);
        Relay(box.onTouchCanceled, onTouchCanceled, false);
        this->Listen(this->renderer->renderingCamera.onPositionChanged, [this](NuiCamera&) { SyncTouchBoxes(); });
    }

    // Passes one of the box's events on, after noting whether a finger is then held.
    void Relay(TouchBox::Event& from, TouchEvent& to, std::optional<bool> nowHeld = {})
    {
        this->Listen(from, [this, &to, nowHeld](TouchBox&, const CustomTouch& touch) {
            this->Change(held, nowHeld.value_or(held));
            to(static_cast<Self&>(*this), touch);
        });
    }

    void Sync() override
    {
        held = held && !this->IgnoresTouches();
        SyncSprites();
        SyncTouchBoxes();
    }

    void Update() override
    {
        this->SyncIfRequired();
        if (this->IgnoresTouches())
            return;
        const std::span<const CustomTouch> touches = CustomInput::touches();
        box.Update(this->multiTouch || touches.empty() ? touches : touches.first(1));
    }

    void OnApplicationPause(bool paused) override { this->Change(held, held && !paused); }

    TouchBox box;
    bool held = false;
    Nui::TouchOffset freeOffset;
    Nui::TouchOffset heldOffset;

private:
    void SyncTouchBoxes()
    {
        const std::optional<Rect> rect = PressableRect();
        box.SetDisabled(!rect);
        if (rect)
            box.rect = NuiHelper::TransformTouchBoxRect((held ? heldOffset : freeOffset).Grow(*rect), *this->renderer);
    }
};

// A touchable control that is pressed where it is drawn, and has a colour for each of its three looks.
template <typename Self, typename Base = NuiBaseControl>
class NuiPushable : public NuiTouchable<Self, Base> {
public:
    bool IsDown() const { return this->held; }

    Colour upColour() const { return colours[Up]; }
    Colour downColour() const { return colours[Down]; }
    Colour lockedColour() const { return colours[Locked]; }
    void SetUpColour(Colour value) { this->Change(colours[Up], value); }
    void SetDownColour(Colour value) { this->Change(colours[Down], value); }
    void SetLockedColour(Colour value) { this->Change(colours[Locked], value); }

    Nui::TouchOffset upTouchOffset() const { return this->freeOffset; }
    Nui::TouchOffset downTouchOffset() const { return this->heldOffset; }
    void SetUpTouchOffset(Nui::TouchOffset value) { this->Change(this->freeOffset, value); }
    void SetDownTouchOffset(Nui::TouchOffset value) { this->Change(this->heldOffset, value); }

protected:
    enum Look { Up, Down, Locked };

    Look CurrentLook() const { return this->locked() ? Locked : this->held ? Down : Up; }
    std::optional<Rect> TouchRect() const override { return this->DrawnRect(); }

    std::array<Colour, 3> colours;
};

} // namespace qorn
