#include "shell/frontend/BackgroundCulling.h"

#include "board/Grid.h"
#include "shell/FrontEnd.h"
#include "shell/Renderers.h"

namespace qorn {
namespace {

// A bar's picture is opaque but for its rounded left end, no wider than the bar is tall, and a thin fringe along its
// edges, where the next bar or the next row lies over it.
constexpr float fringe = 4;

Rect Extent(const NuiPicture& bar)
{
    const Quad corners = bar.CalculatePositions();
    return Rect::FromCorners(corners[0], corners[2]); // upright, as only an upright bar is counted
}

// Each row must reach past both sides of the view, each bar must lie over the one before it, and the rows, from the
// top down, must overlap each other and reach past the top and bottom.
bool BarsCover(const MenuScenery& scenery, const Rect& view)
{
    constexpr int perRow = MenuScenery::barsPerRow;
    float coveredDownTo = view.Max().y;
    for (int row = 0; row < MenuScenery::barRows; ++row) {
        const auto bars = std::span(scenery.mainmenubackgroundbars).subspan(row * perRow, perRow);
        std::optional<Rect> before;
        for (const NuiPicture* bar : bars) {
            if (bar->hidden() || bar->colour().a < 1 || bar->localRotation() != 0)
                return false;
            const Rect extent = Extent(*bar);
            if (before ? extent.Min().x + extent.Size().y > before->Max().x - fringe
                       : extent.Min().x + extent.Size().y > view.Min().x)
                return false;
            before = extent;
        }
        if (before->Max().x - fringe < view.Max().x || before->Max().y - fringe < coveredDownTo)
            return false;
        coveredDownTo = std::min(coveredDownTo, before->Min().y + fringe);
    }
    return coveredDownTo <= view.Min().y;
}

} // namespace

void BackgroundCulling::Update()
{
    NuiMultiPicture* background = Grid::comp().background;
    const MenuScenery& scenery = FrontEnd::comp().scenery;
    if (background && scenery.mainmenubackgroundbars.back())
        background->SetHidden(BarsCover(scenery, Renderers::comp().ScreenEdges()));
}

} // namespace qorn
