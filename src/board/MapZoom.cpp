#include "board/MapZoom.h"

#include "board/Approach.h"

namespace qorn {
namespace {

constexpr float zoomPerSecond = 3;
constexpr float panPerSecond = 1000;
constexpr float patienceSeconds = 5;

// How much of the zoomed map the board cannot show, each way.
constexpr float overhang = MapLayout::size * MapLayout::growth;

} // namespace

MapZoom::MapZoom() : patience(Timeline::Game, patienceSeconds) {}

void MapZoom::ZoomIn()
{
    mapzoomModeAim = 1;
    WaitToZoomOut();
}

void MapZoom::ZoomOut()
{
    mapzoomModeAim = 0;
    waiting = false;
}

void MapZoom::WaitToZoomOut()
{
    patience.Restart();
    waiting = true;
}

void MapZoom::Fit(int iconsAcross)
{
    const float scale = MainSet::sectionsAcross / static_cast<float>(iconsAcross);
    mapzoomMode = mapzoomModeAim = (scale - 1) / MapLayout::growth;
    pan = panAim = {};
    margin = 0;
    waiting = false;
}

void MapZoom::SetShownWidth(float width)
{
    // Wider still than the zoomed map, it stays in the middle and pans no more.
    const float fitted = std::clamp((width - MapLayout::size) / 2, 0.0f, overhang / 2);
    if (fitted == margin)
        return;

    // A screen that changes shape keeps the same share of the map to the left of the view.
    const auto refit = [this, fitted](float x) {
        const float reach = (2 * margin - overhang) * mapzoomMode;
        const float share = reach != 0 ? (x + margin * mapzoomMode) / reach : 0.5f;
        return share * (2 * fitted - overhang) * mapzoomMode - fitted * mapzoomMode;
    };
    pan.x = refit(pan.x);
    panAim.x = refit(panAim.x);
    margin = fitted;
}

void MapZoom::PanBy(Vec2 moved)
{
    panAim = {std::clamp(panAim.x + moved.x, margin - overhang, -margin),
              std::clamp(panAim.y + moved.y, 0.0f, overhang)};
    WaitToZoomOut();
}

void MapZoom::CountDown(double seconds)
{
    if (waiting && patience.Take(seconds) > 0)
        ZoomOut();
}

void MapZoom::Advance(float seconds, GridCell focus)
{
    if (mapzoomMode == mapzoomModeAim) {
        pan = {Approach(pan.x, panAim.x, panPerSecond * seconds), Approach(pan.y, panAim.y, panPerSecond * seconds)};
        return;
    }
    mapzoomMode = Approach(mapzoomMode, mapzoomModeAim, zoomPerSecond * seconds);
    const Vec2 shareOfMap = InCells(focus) / (MainSet::sectionsAcross - 1);
    const Vec2 reach{2 * margin - overhang, overhang};
    pan = panAim = (shareOfMap * reach - Vec2{margin, 0}) * mapzoomMode;
}

} // namespace qorn
