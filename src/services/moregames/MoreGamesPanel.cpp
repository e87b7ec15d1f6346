#include "services/moregames/MoreGamesPanel.h"

#include "engine/Engine.h"
#include "support/TextHandler.h"
#include "support/TextUtils.h"

namespace qorn::Common {
namespace {

constexpr float margin = 30;
constexpr float titleBarHeight = 140;
constexpr Vec2 mainTileSize{1000, 580};
constexpr Vec2 tileSize{350, 420};
constexpr Vec2 badgeSize{120, 56};

constexpr std::size_t longTitle = 40; // characters
constexpr float tallScreen = 1.8f;    // height over width
constexpr int rowsInView = 2;

struct GridShape {
    int columns;
    Vec2 spacing;
};

GridShape ShapeFor(Vec2 screen)
{
    if (screen.x > screen.y)
        return {4, {100, 0}};
    return screen.y / screen.x > tallScreen ? GridShape{2, {100, 0}} : GridShape{3, {}};
}

// The four columns of a screen on its side need a wider page.
Vec2 LeastSize()
{
    return {ScreenSize().width > ScreenSize().height ? 1760.0f : 1100.0f, 1650};
}

// The play badge on an icon's bottom right corner, and the alert on its top left.
void AddBadges(CanvasElement& icon, bool play, bool alert)
{
    const auto add = [&icon](Vec2 corner, Colour colour, std::string_view message) {
        const Vec2 position = ((icon.size - badgeSize) / 2 + Vec2{10, 10}) * corner;
        icon.Add<CanvasImage>(position, badgeSize, colour, badgeSize.y / 2)
            .Add<CanvasText>(Vec2{}, badgeSize, Message(message), 42.0f, Colours::white);
    };
    if (play)
        add({1, -1}, CanvasColours::green, "moreGamesPlayMess");
    if (alert)
        add({-1, 1}, CanvasColours::pink, "moreGamesAlertMess");
}

} // namespace

MoreGamesPanel::MoreGamesPanel(const Promotion& promotion, const TileAction& onTile, std::function<void()> onClose)
    : canvas(Canvas::Create("MoreGames", Canvas::Kind::Modal, LeastSize())),
      background(canvas.root.Add<CanvasImage>(Vec2{}, canvas.root.size, Colour::FromBytes(170, 211, 251)))
{
    canvas.onBack = std::move(onClose);
    AddTitleBar(promotion.title);
    AddMainTile(promotion.displayedGames.front(), onTile);
    AddGrid(promotion.displayedGames, onTile);
}

void MoreGamesPanel::AddTitleBar(const std::string& title)
{
    const Vec2 screen = canvas.root.size;
    auto& bar = canvas.root.Add<CanvasImage>(Vec2{0, (screen.y - titleBarHeight) / 2}, Vec2{screen.x, titleBarHeight},
                                             CanvasColours::heading);
    bar.Add<CanvasText>(Vec2{}, bar.size - Vec2{2 * titleBarHeight, margin}, title, 90.0f, Colours::white);
    bar.Add<CanvasButton>("moreGamesClose", Vec2{(screen.x - titleBarHeight) / 2, 0}, Vec2{104, 104},
                          CanvasColours::pink, "X", canvas.onBack)
        .label.fontSize = 80;
}

// With an extra text, the icon moves aside to make room for it.
void MoreGamesPanel::AddMainTile(const PromotedGame& game, const TileAction& onTile)
{
    const Vec2 position{0, (canvas.root.size.y - mainTileSize.y) / 2 - titleBarHeight - margin};
    auto& tile = canvas.root.Add<CanvasButton>("moreGamesMain", position, mainTileSize, Colours::white, "",
                                               [onTile] { onTile(0); });

    const float titleSize = DecodeUtf8(game.title).size() < longTitle ? 70 : 52;
    const float width = mainTileSize.x - 2 * margin;
    tile.Add<CanvasText>(Vec2{0, 228}, Vec2{width, 96}, game.title, titleSize, CanvasColours::heading);
    tile.Add<CanvasText>(Vec2{0, -218}, Vec2{width, 104}, game.info, 50.0f);

    const bool hasExtra = !game.extra.empty();
    auto& icon = tile.Add<CanvasRawImage>(Vec2{hasExtra ? -200.0f : 0, 10}, Vec2{330, 330}, game.iconTexture);
    AddBadges(icon, game.isInstalled, false);
    if (hasExtra)
        tile.Add<CanvasText>(Vec2{220, 10}, Vec2{430, 330}, game.extra, 56.0f);
}

void MoreGamesPanel::AddGrid(const std::vector<PromotedGame>& games, const TileAction& onTile)
{
    const Vec2 screen = canvas.root.size;
    const auto [columns, spacing] = ShapeFor(screen);
    const float height = screen.y - titleBarHeight - mainTileSize.y - 1.5f * margin;
    auto& view =
        canvas.root.Add<CanvasScrollView>(Vec2{0, (height - screen.y) / 2}, Vec2{screen.x - margin / 2, height});
    auto& grid = view.Add<CanvasGrid>(tileSize, spacing, columns);

    for (std::size_t i = 1; i < games.size(); ++i) {
        const PromotedGame& game = games[i];
        auto& tile = grid.Add<CanvasButton>("moreGamesTile", Vec2{}, tileSize - Vec2{margin, margin}, Colours::white,
                                            "", [onTile, i] { onTile(i); });
        AddBadges(tile.Add<CanvasRawImage>(Vec2{0, 48}, Vec2{240, 240}, game.iconTexture), game.isInstalled,
                  game.alert);
        tile.Add<CanvasText>(Vec2{0, -132}, Vec2{290, 96}, game.title, 46.0f);
    }
    grid.Arrange();
    grid.position.y = -grid.size.y / 2;

    view.contentHeight = grid.size.y;
    view.vertical = std::ssize(grid.children) > rowsInView * columns;
}

} // namespace qorn::Common
