#include "shell/frontend/QuickColumn.h"

#include "engine/Engine.h"
#include "puzzle/TextDataCreator.h"
#include "shell/frontend/MenuControls.h"
#include "support/TextHandler.h"

namespace qorn {
namespace {

constexpr float headingY = 398; // where the quick button comes to rest; rows pass out of sight beneath it
constexpr float rowHeight = 100;
constexpr float rowScale = 0.85f;
constexpr int lastLevelListed = 1000;
constexpr float unreachedAlpha = 0.4f;
constexpr float dragThreshold = 10;

constexpr float sideButtonsAway = 766;
constexpr float sideButtonHalfWidth = 240; // the wider of the two, at its largest

// The opening is worked out in fixed steps, so it looks the same at any frame rate.
constexpr float openingSeconds = 1;
constexpr float stepsPerSecond = 60;
constexpr float quickButtonDelay = 0.3f;

// The first few levels stand near the top; a later one is brought to the middle.
float ScrollThatShows(int level)
{
    return level <= 3 ? rowHeight * std::min(level + 1, 3) : rowHeight * (level - 1);
}

// From the first level standing near the top, as the column opens for a new player, to the last in the middle.
float WithinColumn(float scroll)
{
    return std::clamp(scroll, ScrollThatShows(1), rowHeight * lastLevelListed);
}

// 1 on the near side of `from`, falling to 0 at `to`.
float FadeBetween(float y, float from, float to)
{
    return std::clamp((to - y) / (to - from), 0.0f, 1.0f);
}

float TouchY(const CustomTouch& touch)
{
    return touch.position.y * Renderers::comp().referenceCamera.orthographicSize;
}

// Out of sight beyond the sides, however wide the screen.
QuickColumn::MenuPose ClearedAway()
{
    const float rightEdge = Renderers::comp().ScreenEdges().Max().x;
    return {.logoY = 1000,
            .quickButtonY = headingY,
            .sideButtonsX = -std::max(sideButtonsAway, rightEdge + sideButtonHalfWidth)};
}

} // namespace

void QuickColumn::Create(NuiContainer& menu, std::function<void(int level)> onLevel, std::function<void()> onBack)
{
    using namespace MenuControls;
    constexpr std::string_view face = "Title_Button_Lexidash.png";
    constexpr float depth = 10;

    // Before the buttons, so that it has let go of a finger by the time they are clicked.
    CreateScrollArea(menu);

    for (Row& row : rows) {
        row.button = &Button("goLevelSelectButtons", menu, {}, face, face, rowScale, depth);
        row.button->OnClick([&row, onLevel] { onLevel(row.level); });
        row.levelLabel = &Label("goLevelSelectLabels", *row.button, 38, "", 0.33f, Colours::white, depth);
        row.titleLabel = &Label("goLevelSelectTitleLabels", *row.button, 11, "", 0.42f, Colours::white, depth);
        row.tick = &Picture("golevelSelectTicks", *row.button, {166, 20}, "tick.png", depth);
        row.tick->SetScale(0.5f);
    }
    goLevelbackButton =
        &Button("goLevelbackButton", menu, {-288, headingY}, "Button_Back_An.png", "Button_Back_Ap.png", 0.9f, depth);
    goLevelbackButton->OnClick(std::move(onBack));
}

void QuickColumn::CreateScrollArea(NuiContainer& menu)
{
    NuiTouchArea& area = NuiTouchArea::Create("frontendtouch", Renderers::comp().mainBlendRenderer, {}, {800, 800});
    frontendtouch = &area;
    area.SetParent(menu);
    area.Listen(area.onTouchBegan, [this](NuiTouchArea&, const CustomTouch& touch) {
        firstTouchY = lastTouchY = TouchY(touch);
        touchingscroll = true;
        madepresseddecision = false;
    });
    area.Listen(area.onTouchMoved, [this](NuiTouchArea&, const CustomTouch& touch) {
        const float y = TouchY(touch);
        scrollSpeed = y - std::exchange(lastTouchY, y);
        scrollAim = scroll += scrollSpeed;
        madepresseddecision |= std::abs(y - firstTouchY) > dragThreshold;
    });
    for (auto* release : {&area.onTouchEnded, &area.onTouchAborted, &area.onTouchCanceled})
        area.Listen(*release, [this](NuiTouchArea&, const CustomTouch&) { touchingscroll = false; });

    // A notch of the wheel moves the column by a row, as a desktop list does.
    area.onWheel = [this](float notches) {
        if (!open || touchingscroll)
            return;
        scrollSpeed = 0;
        scroll = WithinColumn(scroll - notches * rowHeight);
    };
}

void QuickColumn::Open(int newestLevel)
{
    open = true;
    newest = newestLevel;
    secondsOpen = 0;
    openingSteps = 0;
    logoSpeed = -10;
    quickButtonSpeed = -2.375f;
    scroll = -500;
    scrollAim = ScrollThatShows(newest);
    scrollSpeed = 0;
    touchingscroll = madepresseddecision = false;
    SetScrollingDisabled(true);
}

void QuickColumn::Close(MenuPose rest)
{
    open = false;
    pose = rest;
    HideButtons();
}

void QuickColumn::HideButtons()
{
    for (const Row& row : rows)
        row.button->SetHiddenRecursive(true);
    goLevelbackButton->SetHidden(true);
}

QuickColumn::MenuPose QuickColumn::Animate(float dt)
{
    if (!open)
        return pose;
    if (secondsOpen < openingSeconds) {
        secondsOpen = std::min(secondsOpen + dt, openingSeconds);
        while (openingSteps < std::lround(secondsOpen * stepsPerSecond))
            StepOpening();
        return pose;
    }
    goLevelbackButton->SetHidden(false);
    LayOut();
    Scroll(dt);
    return ClearedAway();
}

// The logo and the quick button each dip before they fly up.
void QuickColumn::StepOpening()
{
    const float seconds = ++openingSteps / stepsPerSecond;
    logoSpeed += 10 * seconds;
    pose.logoY += logoSpeed;
    pose.sideButtonsX += logoSpeed;
    if (seconds >= quickButtonDelay) {
        quickButtonSpeed += 2.375f * (seconds - quickButtonDelay);
        pose.quickButtonY = std::min(pose.quickButtonY + quickButtonSpeed, headingY);
    }
}

// A level keeps its button for as long as it is in sight, so a finger on it is not handed to another.
void QuickColumn::LayOut()
{
    const int count = static_cast<int>(rows.size());
    const int first = 1 + std::max(static_cast<int>(std::ceil((scroll - headingY) / rowHeight)), 0);
    for (int level = first; level < first + count; ++level)
        ShowRow(rows[(level - 1) % count], level, scroll - rowHeight * (level - 1));
}

void QuickColumn::ShowRow(Row& row, int level, float y)
{
    const bool listed = level <= lastLevelListed;
    for (NuiBaseControl* part : std::initializer_list<NuiBaseControl*>{row.button, row.levelLabel, row.titleLabel})
        part->SetHidden(!listed);
    row.tick->SetHidden(level >= newest);
    if (!listed)
        return;

    if (std::exchange(row.level, level) != level) {
        row.levelLabel->SetText(Message("LevelMess") + std::to_string(level));
        row.titleLabel->SetText(TextDataCreator::comp().getName(level - 1));
    }

    const float pulse = 0.9f + (static_cast<float>(std::sin(4 * Time().time)) + 1) / 30;
    row.button->SetScale(level == newest ? pulse : rowScale);
    row.button->SetLocalPositionY(y);

    const float alpha = std::min(FadeBetween(y, -200, -400), level > newest ? unreachedAlpha : 1);
    row.button->SetUpColour(Colours::white.WithAlpha(alpha));
    row.button->SetDownColour(MenuControls::pressed.WithAlpha(alpha));
    row.tick->SetColour(Colours::white.WithAlpha(alpha));

    // Texts are a layer above all the pictures, so the heading cannot cover them.
    row.levelLabel->SetColour(Colours::white.WithAlpha(alpha * FadeBetween(y, 316, 331)));
    row.titleLabel->SetColour(Colours::white.WithAlpha(alpha * FadeBetween(y, 340, 358)));
}

// The scroll area is disabled until the column has run up to its aim.
void QuickColumn::Scroll(float dt)
{
    if (frontendtouch->disabled()) {
        scrollSpeed += 4 * dt;
        if (scroll + 500 * scrollSpeed > scrollAim)
            scrollSpeed /= 10;
        scroll += 200 * scrollSpeed;
        if (scroll >= scrollAim) {
            scroll = scrollAim;
            scrollSpeed = 0;
            SetScrollingDisabled(false);
        }
    } else if (!touchingscroll) {
        scroll += scrollSpeed;
        scrollSpeed *= std::max(1 - 3 * dt, 0.0f);
        if (std::abs(scrollSpeed) < 0.5f)
            scrollSpeed = 0;
    }
    scroll = WithinColumn(scroll);
}

} // namespace qorn
