// What a page of the control panel is, and what it lays itself out with. A page is a component: it joins the panel's
// menu when it starts and leaves when it dies.
#pragma once

#include "support/panel/ControlPanel.h"
#include "support/panel/Gui.h"

#include <fmt/core.h>

namespace qorn::Common::Support {

class IControlPanelDrawer {
public:
    virtual ~IControlPanelDrawer() = default;

    // When the panel lists the page; again after a change of scene, if the page outlasts it.
    virtual void Init() {}

    // In every frame while the page is open.
    virtual void Draw(const Rect& rect) = 0;
};

// A page that is also one of these hears every event, whether or not it is the open one.
class IControlPanelEventHandler {
public:
    virtual ~IControlPanelEventHandler() = default;
    virtual void OnEvent(ControlPanelEvent event) = 0;
};

class ControlPanelPage : public Component, public IControlPanelDrawer {
protected:
    ControlPanelPage() : Component(Stage::Never) {}

    bool IsCurrent() const;

    // For an action that needs the game's screen: a press hides the panel.
    static bool HidingButton(std::string_view caption, Vec2 size, bool enabled = true);

private:
    void Start() final;
    void OnDestroy() final;
};

// A log for a page to show.
class ControlPanelScrollView {
public:
    explicit ControlPanelScrollView(std::string tag = {}) : tag(std::move(tag)) {}

    const std::string tag;

    // The old text stays in view until something new is written.
    void Clear() { cleared = true; }
    void Write(std::string_view s);
    void WriteLine(std::string_view s) { Write(fmt::format("{}\n", s)); }
    void Log(std::string_view s); // with the time of day

    void Draw() const;

private:
    std::string text;
    bool cleared = false;
};

namespace CP {

// Fractions of the page, or of another rectangle, as pixels. A fraction of 0 leaves that side free.
Vec2 LO(float w, float h, const Rect& rect = ControlPanel::comp().drawerRect);
float PW(float w, const Rect& rect = ControlPanel::comp().drawerRect);
float PH(float h, const Rect& rect = ControlPanel::comp().drawerRect);

// How pages write values.
constexpr std::string_view Text(bool value)
{
    return value ? "True" : "False";
}

inline std::string Flag(std::string_view lead, bool value)
{
    return fmt::format("{}{}", lead, Text(value));
}

inline std::string Quoted(std::string_view text)
{
    return fmt::format("\"{}\"", text);
}

} // namespace CP
} // namespace qorn::Common::Support
