// The cross-promotion page: a title bar, a large tile for the first game, and a scrolling grid of the rest.
#pragma once

#include "services/moregames/Catalogue.h"
#include "ui/canvas/Canvas.h"

namespace qorn::Common {

class MoreGamesPanel {
public:
    using TileAction = std::function<void(std::size_t game)>;

    // The promotion must have a game.
    MoreGamesPanel(const Promotion& promotion, const TileAction& onTile, std::function<void()> onClose);

    Canvas& canvas;
    CanvasImage& background;

private:
    void AddTitleBar(const std::string& title);
    void AddMainTile(const PromotedGame& game, const TileAction& onTile);
    void AddGrid(const std::vector<PromotedGame>& games, const TileAction& onTile);
};

} // namespace qorn::Common
