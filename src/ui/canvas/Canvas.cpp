/*
 * Runs one canvas: a tree of elements seen through an orthographic camera of its own. A recursive
 * walk turns positions relative to a parent into areas in the camera's units, and painting, hit
 * tests and the lists of texts and buttons all use it, so they agree on what is visible and where.
 * A touch comes in through Handle, which takes hold of it, follows it and lets go, while the grip
 * remembers what lay under the finger when it went down. Update lets a released scroll run on and
 * then paints.
 */
#include "ui/canvas/Canvas.h"

#include "engine/Engine.h"
#include "ui/DrawLayer.h"

#include <numeric>

namespace qorn {
namespace {

constexpr float dragThreshold = 0.012f; // of the screen's height
constexpr float scrollFriction = 4;     // a second
constexpr float wheelNotch = 0.06f;     // of the screen's height

// Visits what is visible, back to front, with its area and the part of the canvas in which it may show.
void Walk(CanvasElement& element, Vec2 origin, const Rect& clip, const auto& visit)
{
    if (!element.visible)
        return;
    const Rect area = Rect::Around(origin + element.position, element.size);
    // The visitor gets the clip of the parent, not cut to the element itself, and is called even
    // when the two don't overlap. Those who care about that test it themselves.
    visit(element, area, clip);
    const Rect inner = element.ClipsChildren() ? clip.Intersection(area) : clip;
    // For a scroll view the origin is its top edge plus what is scrolled. With a window 200 high
    // around 0 and 50 scrolled, a child at -20 stands at 130, above the window's top at 100.
    for (const auto& child : element.children)
        Walk(*child, area.Centre() + element.ChildOffset(), inner, visit);
}

void Walk(CanvasElement& root, const auto& visit)
{
    // The root itself is never visited. It spans the screen, so a banner would otherwise cover
    // every pixel.
    for (const auto& child : root.children)
        Walk(*child, {}, Rect::Around({}, root.size), visit);
}

// Visits each T that is at least partly in view, with that part.
template <typename T>
void ForEachInView(CanvasElement& root, const auto& visit)
{
    Walk(root, [&visit](CanvasElement& element, const Rect& area, const Rect& clip) {
        const Rect inView = area.Intersection(clip);
        // The cast also matches derived types, so asking for CanvasElement finds every kind,
        // unseen groups included.
        if (T* match = dynamic_cast<T*>(&element); match && !inView.IsEmpty())
            visit(*match, inView);
    });
}

template <typename T>
std::pair<T*, Rect> FrontmostAt(CanvasElement& root, Vec2 point)
{
    std::pair<T*, Rect> found;
    ForEachInView<T>(root, [&](T& element, const Rect& area) {
        if (area.Contains(point))
            found = {&element, area};
    });
    // The walk goes back to front, so the last match is the frontmost. Only elements of type T
    // compete, which is why a button's label doesn't hide the button from a finger.
    return found;
}

// What spans the screen is stretched to span it still, what stands at an edge stays there, and the rest keeps its
// place from the middle.
void Reanchor(CanvasElement& element, Vec2 was, Vec2 now)
{
    constexpr float slack = 1;
    for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
        float& position = element.position.*axis;
        float& size = element.size.*axis;
        const float grown = now.*axis - was.*axis;
        // Positions are those of centres, so an edge moves by half the growth. From a height of
        // 1024 to 1100, an element 90 high at -467 goes to -505 and still touches the bottom: 505
        // + 45 = 550.
        if (size >= was.*axis - slack)
            size += grown;
        else if (std::abs(std::abs(position) + size / 2 - was.*axis / 2) < slack)
            position += (position < 0 ? -grown : grown) / 2;
    }
}

} // namespace

Canvas& Canvas::Create(std::string name, Kind kind, Vec2 leastSize)
{
    Camera& camera = Spawn<Camera>(std::move(name), 1.0f);
    camera.Object().layer = LayerOrder(DrawLayer::CanvasOverlay);
    return camera.Object().Add<Canvas>(kind, camera, leastSize);
}

Canvas::Canvas(Kind kind, Camera& camera, Vec2 leastSize)
    : Component(Stage::Batches), kind(kind), camera(camera), leastSize(leastSize)
{
    FitCamera();
    root.size = camera.ViewSize();
}

void Canvas::FitCamera()
{
    // The orthographic size is half the height in view. For 683 by 1024 at an aspect of 0.75 the
    // height decides and gives 512; at 0.5 the width needs 683 / 0.5 = 1366, so it gives 683.
    camera.orthographicSize = std::max(leastSize.y, leastSize.x / camera.Aspect()) / 2;
}

// Its elements were placed for the screen as it was.
void Canvas::OnScreenResized()
{
    const Vec2 was = root.size;
    FitCamera();
    root.size = camera.ViewSize();
    // Only the root's own children are moved; deeper ones keep their place within their parents.
    for (const std::unique_ptr<CanvasElement>& element : root.children)
        Reanchor(*element, was, root.size);
}

void Canvas::Show()
{
    visible = true;
    CanvasOverlay::comp().Raise(*this);
}

void Canvas::Hide()
{
    visible = false;
    LetGo();
    // OnDestroy also comes through here, so the overlay may be gone already and is not taken for
    // granted as in Show.
    if (CanvasOverlay* overlay = CanvasOverlay::instance())
        std::erase(overlay->showing, this);
}

void Canvas::Discard()
{
    Hide();
    Object().Destroy();
}

void Canvas::Update()
{
    painter.Begin(camera);
    if (!visible)
        return;
    // Coasting comes before the walk, so that this frame is painted with the view already moved.
    Coast();
    Walk(root, [this](const CanvasElement& element, const Rect& area, const Rect& clip) {
        painter.clip = clip;
        if (!area.Intersection(clip).IsEmpty())
            element.Paint(painter, area);
    });
}

bool Canvas::Covers(Vec2 pixel)
{
    return kind == Kind::Modal || FrontmostAt<CanvasElement>(root, camera.ScreenToWorld(pixel)).first;
}

void Canvas::Handle(const Touch& touch)
{
    const Vec2 point = camera.ScreenToWorld(touch.position);
    // One finger works the canvas at a time. Touches of another finger are ignored until the grip
    // is given up.
    if (touch.phase == TouchPhase::Began && !grip)
        TakeHold(touch.fingerId, point);
    if (!grip || grip->fingerId != touch.fingerId)
        return;

    // Following comes before the test for a click, so the place where the finger lifts decides:
    // sliding off the button first cancels it.
    Follow(point);
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
        return;

    // A copy, since a handler may replace itself.
    const bool clicked = touch.phase == TouchPhase::Ended && grip->button && grip->button->pressed;
    const std::function<void()> onClick = clicked ? grip->button->onClick : nullptr;
    // The grip must be gone before the handler runs, since that may discard this canvas or raise
    // another. Nothing of the canvas is touched afterwards.
    LetGo();
    if (onClick)
        onClick();
}

void Canvas::Turn(const WheelTurn& wheel)
{
    CanvasScrollView* view = FrontmostAt<CanvasScrollView>(root, camera.ScreenToWorld(wheel.position)).first;
    if (!view || grip)
        return;
    coasting = nullptr;
    // A positive turn goes back towards the top. On a root 1024 high a notch is about 61 units.
    view->ScrollBy(-wheel.notches * wheelNotch * root.size.y);
}

void Canvas::TakeHold(int fingerId, Vec2 point)
{
    const auto [button, buttonArea] = FrontmostAt<CanvasButton>(root, point);
    // Both the button and the scroll view are held, as only the finger's later movement tells a
    // press from a scroll. The bare pointers stay good because elements are never taken away.
    grip = Grip{fingerId, point, point, button, buttonArea, FrontmostAt<CanvasScrollView>(root, point).first};
    coasting = nullptr;
    scrollSpeed = 0;
}

// Once a finger has begun to scroll, it no longer presses the button that it went down on.
void Canvas::Follow(Vec2 point)
{
    const bool canScroll = grip->scrollView && grip->scrollView->Range() > 0;
    // Measured from where the finger went down, about 12 units on a root 1024 high. Once set,
    // `coasting` stays set even if the finger comes back.
    if (canScroll && std::abs(point.y - grip->start.y) > dragThreshold * root.size.y)
        coasting = grip->scrollView;

    if (coasting) {
        // Until scrolling begins, `last` is still the starting point, so the first step makes up
        // for the whole distance and the content catches up with the finger.
        const float step = point.y - std::exchange(grip->last, point).y;
        coasting->ScrollBy(step);
        if (const float seconds = Time().unscaledDeltaTime; seconds > 0)
            scrollSpeed = std::midpoint(scrollSpeed, step / seconds);
    }
    if (grip->button)
        grip->button->pressed = !coasting && grip->buttonArea.Contains(point);
}

void Canvas::LetGo()
{
    if (grip && grip->button)
        grip->button->pressed = false;
    // `coasting` and the speed are left alone, which is what lets the view run on after the finger
    // lifts.
    grip.reset();
}

void Canvas::Coast()
{
    if (!coasting || grip)
        return;
    const float seconds = Time().unscaledDeltaTime;
    coasting->ScrollBy(scrollSpeed * seconds);
    // At 60 frames a second about 93% of the speed is left after each. The floor of 0 keeps a
    // frame longer than a quarter of a second from turning the scroll round.
    scrollSpeed *= std::max(1 - scrollFriction * seconds, 0.0f);
    if (std::abs(scrollSpeed) < 1)
        coasting = nullptr;
}

void Canvas::ListTexts(std::vector<VisibleText>& texts)
{
    ForEachInView<CanvasText>(root, [&](const CanvasText& text, const Rect& area) {
        if (!text.text.empty())
            texts.push_back({Object().name, text.text,
                             Rect::FromCorners(camera.WorldToScreen(area.Min()), camera.WorldToScreen(area.Max()))});
    });
}

void Canvas::ListButtons(std::vector<PressableControl>& controls)
{
    ForEachInView<CanvasButton>(root, [&](const CanvasButton& button, const Rect& area) {
        // The centre is that of the part in view, so a button half scrolled away is still pressed
        // where it shows.
        controls.push_back({button.id, camera.WorldToScreen(area.Centre())});
    });
}

} // namespace qorn
