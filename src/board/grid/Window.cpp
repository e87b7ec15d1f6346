// The window on the grid: which letters it holds, how it moves, and what is drawn in it.
#include "board/Grid.h"

#include "board/Approach.h"
#include "board/Titles.h"
#include "board/Words.h"
#include "engine/Engine.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Example.h"
#include "shell/Renderers.h"
#include "support/AndroidUtils.h"

namespace qorn {
namespace {

constexpr float smallestShrink = 0.04f;

// `cell` counts in the whole grid.
char SectionLetter(const GridShape& shape, GridCell cell)
{
    // Ruling out cells past the far edges first means SectionAt is asked only about cells below
    // the grid's side, as the spare tiles can reach beyond the last row or column.
    if (cell.x >= shape.Side() || cell.y >= shape.Side())
        return TileWindow::blank;
    if (Player().IsThisPuzzleLocked(shape.SectionAt(cell)))
        return TileWindow::lockedLetter;
    // Letters are stored row by row: with a side of 100, cell {3, 2} reads letter 203.
    return TextDataCreator::comp().getLetter(cell.y * shape.Side() + cell.x);
}

char QuickLetter(int level, GridCell cell)
{
    const int side = PlayMode::comp().gomodegridsize;
    // Each level starts at a multiple of lettersPerLevel, but its rows are packed by the current
    // side. With a side of 5, cell {2, 1} is 7 letters past the level's start.
    return TextDataCreator::comp().getLetter(level * QuickSet::lettersPerLevel + cell.y * side + cell.x);
}

// The board stands higher where an advert takes the foot of the screen.
float RestingBoxOffset()
{
    if (Player().GetNoAdverts())
        return -7;
    return AndroidUtils::comp().isAmazonBuild ? -34 : -44;
}

} // namespace

const GridShape& Grid::Shape()
{
    // Go mode is not told apart here, so Letters and updateValidGrids deal with it before they ask
    // for a shape.
    return PlayMode::comp().kidsMode ? KidsSet::shape : MainSet::shape;
}

LetterLayout Grid::Letters() const
{
    const PlayMode& mode = PlayMode::comp();
    const float shrink = std::max(1 - viewMode, smallestShrink);
    if (mode.goMode)
        return {.side = std::max(mode.gomodegridsize, QuickSet::minSide), .shrink = shrink};
    // The centre moves from the origin to the current section's icon as viewMode grows, halfway at
    // 0.5, so the letters shrink into their own place on the map.
    return {Shape().sectionSide, window.Fraction(), shrink, Icons().CentreOf(CurrentIcon()) * viewMode};
}

MapLayout Grid::Icons() const
{
    return {Shape().sectionsAcross, zoom.mapzoomMode, zoom.pan};
}

GridCell Grid::CurrentIcon() const
{
    return Shape().PlaceOf(CurrentSection());
}

Vec2 Grid::PixelOfCell(GridCell cell) const
{
    return Renderers::comp().gridCamera.camera.WorldToScreen(Letters().CentreOf(cell));
}

Vec2 Grid::PixelOfSection(int section) const
{
    return Renderers::comp().gridCamera.camera.WorldToScreen(Icons().CentreOf(Shape().PlaceOf(section)));
}

Vec2 Grid::PointOfCell(GridCell cell) const
{
    // Screen pixels are the common ground of the two cameras: the cell leaves the grid camera's
    // world and enters the reference camera's.
    return Renderers::comp().referenceCamera.ScreenToWorld(PixelOfCell(cell));
}

Rect Grid::BoardPixels() const
{
    return Renderers::comp().gridCamera.camera.PixelRect();
}

void Grid::MoveWindowTo(GridCell corner)
{
    window.JumpTo(corner);
    // With no scroll under way, the next MoveWindow may snap. It also sees the changed corner and
    // refreshes the letters.
    scrollmode = false;
}

void Grid::updateValidGrids()
{
    if (PlayMode::comp().goMode)
        return;
    const GridShape& shape = Shape();
    const GridCell corner = window.Corner();
    const int first = shape.SectionAt(corner);
    const int below = first + shape.sectionsAcross;
    const bool wide = corner.x % shape.sectionSide > 0;
    const bool tall = corner.y % shape.sectionSide > 0;
    // The slots are fixed: the corner's own section, right, below, diagonal. With sections of 10
    // cells, a corner at {13, 20} is 3 cells into its section across and 0 down, so only the first
    // two are filled.
    validGrids = {first, wide ? first + 1 : noSection, tall ? below : noSection, wide && tall ? below + 1 : noSection};
}

void Grid::getGridLetters()
{
    const GridCell corner = window.Corner();
    // Remembering the new corner while taking the difference makes a second call at the same
    // corner move nothing. From {4, 7} to {5, 7} the step is {1, 0}, and the selection and tiles
    // must both follow it before new letters are written.
    const GridCell moved = corner - std::exchange(lettersCorner, corner);
    selection.FollowWindow(moved);
    tiles.FollowWindow(moved);

    const PlayMode& mode = PlayMode::comp();
    // The main puzzle fills the spare row and column too, so that letters can glide in. Other
    // modes leave all tiles past their side blank.
    const int filled = mode.IsMain() ? windowTiles : Letters().side;
    const auto letterAt = [&](GridCell cell) {
        if (cell.x >= filled || cell.y >= filled)
            return TileWindow::blank;
        return mode.goMode ? QuickLetter(CurrentSection(), cell) : SectionLetter(Shape(), corner + cell);
    };
    for (int row = 0; row < windowTiles; ++row)
        for (int column = 0; column < windowTiles; ++column)
            tiles.SetLetter({column, row}, letterAt({column, row}));
}

void Grid::RefreshWindow()
{
    updateValidGrids();
    getGridLetters();
    Titles::comp().updateGridTitles();
    Words::comp().Refresh();
}

void Grid::SetgridContainerHiddenRecursive(bool hidden)
{
    gridContainer->SetHiddenRecursive(hidden);
    // This happens whether the board is being hidden or shown.
    bars.HideSelection();
    tiles.SetHidden(hidden);
}

void Grid::ScrollAroundGrid()
{
    // The window moves before anything is laid out, because Letters reads its fraction and the map
    // its current section.
    FindGridBoxOffset();
    MoveWindow();
    if (viewMode != mapView)
        ProcessLetterSprites();
    DrawMap();
}

void Grid::DrawMap()
{
    if (viewMode != puzzleView && !PlayMode::comp().goMode)
        map.Draw(Icons(), viewMode, CurrentIcon());
}

// The map sinks to the middle of the screen, until the title box needs the room.
void Grid::FindGridBoxOffset()
{
    constexpr float mapDrop = 80;
    constexpr float unitsPerSecond = 200;
    constexpr float tooFarToSlide = 100;

    const float aim = RestingBoxOffset() + (IsHeadingForMap() && !Titles::comp().IsBoxShowing() ? mapDrop : 0);
    GridBoxOffset = Approach(GridBoxOffset, aim, unitsPerSecond * Time().deltaTime);
    // The gap is measured after the step. The map's drop of 80 is under the limit and slides in
    // about 0.4 seconds, while a gap still over 100 is closed at once.
    if (std::abs(aim - GridBoxOffset) > tooFarToSlide)
        GridBoxOffset = aim;
    PlaceBoard();
}

// Away from the puzzle the spare row and column are hidden, so the map may run under the HUD and off every edge of the
// screen rather than end in the band's straight edges. Then it may be touched wherever it is drawn below the HUD.
void Grid::PlaceBoard()
{
    constexpr float screenHeight = 1024;
    Renderers& renderers = Renderers::comp();
    Rect band = renderers.BaseGridRect;
    // A positive offset lowers the band: 73 takes it down by about 0.07 of the screen's height,
    // and -44 raises it by about 0.04.
    band.y -= GridBoxOffset / screenHeight;
    const bool clipped = viewMode == puzzleView;
    renderers.ShowGridBand(band, clipped);

    const Rect& screen = renderers.ScreenEdges();
    const float top = screen.y + band.Max().y * screen.height;
    const float bottom = screen.y + (clipped ? band.y : 0) * screen.height;
    gridtouch->SetSize({gridtouch->size().x, top - bottom});
    // Size and position come from the same two edges: a top of 400 and a bottom of -300 give a
    // height of 700 centred on 50.
    gridtouch->SetLocalPositionY((top + bottom) / 2);
}

void Grid::MoveWindow()
{
    if (!Player().AreFirstNewPuzzlesOpen() || Example::comp().InTimeTrial())
        window.Stop();

    // A finger that slides off the board says no goodbye.
    if (!std::exchange(gesture.currentlytouching, false))
        scrollmode = false;
    // Reading the touch flag also cleared it, so it must be raised again before every call, or the
    // scroll ends and the window snaps to a cell.
    if (!scrollmode)
        window.Snap();
    window.Glide(Time().deltaTime);

    // Movement within a cell shows only through the layout's fraction. Letters are fetched again
    // when the corner changes, and RefreshWindow stores that corner, which ends the difference.
    if (window.Corner() != lettersCorner)
        RefreshWindow();
}

void Grid::ProcessLetterSprites()
{
    if (viewMode == puzzleView)
        tiles.AdvancePops(Time().deltaTime);
    // Tiles and section backgrounds share one layout, so they stay aligned while the window
    // glides.
    const LetterLayout layout = Letters();
    tiles.Place(layout);
    TintSections(layout);
}

// Where the window spans sections they are chequered, so that their borders show.
void Grid::TintSections(const LetterLayout& layout)
{
    constexpr float strength = 0.25f;
    // Counted from the centre of the first cell: a section of 10 cells has its middle at 4.5,
    // between cells 4 and 5.
    constexpr float middle = (MainSet::sectionSide - 1) / 2.0f;

    // The diagonal slot needs no test, as it is filled only when both of these are.
    const bool spansSections = validGrids[1] != noSection || validGrids[2] != noSection;
    const Colour tint = CurrentPalette().backgroundsquarecol.WithAlpha((1 - viewMode) * strength);
    for (int i = 0; NuiPicture * panel : puzzleBackgrounds) {
        const GridCell section = CurrentIcon() + GridCell{i % 2, i / 2};
        // This is relative to the window and may be negative: section column 2 with sides of 10
        // and a window at 23 gives -3.
        const GridCell firstCell = section * MainSet::sectionSide - window.Corner();
        // Sections that share an edge differ in parity, so one is tinted and the other clear: {2,
        // 3} adds up to 5, {3, 3} to 6.
        panel->SetColour(spansSections && (section.x + section.y) % 2 == 1 ? tint : Colours::clear);
        panel->SetLocalPosition(layout.CentreOf(InCells(firstCell) + Vec2{middle, middle}));
        panel->SetScale(Vec2{boardSize, boardSize} * layout.shrink / panel->size());
        ++i;
    }
}

void Grid::UpdateMeshForGridText()
{
    if (viewMode != mapView)
        tiles.Paint(Letters().shrink);
}

void Grid::HighlightWordsInGrid()
{
    if (viewMode == puzzleView)
        DealBars();
    // Outside the puzzle view no bars were dealt, so this call must run there too, or old bars
    // would stay.
    bars.ParkTheRest();
}

void Grid::DealBars()
{
    const LetterLayout layout = Letters();
    // Places count from the origin and bars from the window: {2, 1} in a section at {20, 10}, seen
    // from corner {18, 10}, becomes {4, 1}.
    const auto deal = [&](const std::vector<PuzzleWord>& words, GridCell origin, auto isFound) {
        for (int i = 0; i < std::ssize(words); ++i)
            if (isFound(i))
                bars.MakeAnOblong(layout, words[i].place + origin - window.Corner());
    };

    const TextDataCreator& store = TextDataCreator::comp();
    const PlayerProgress& player = Player();
    const Example& game = Example::comp();
    // A time trial counts words from 0 within the section, while progress counts through the whole
    // puzzle: if the section's first word is 40, its word 3 is asked for as 43.
    const auto dealSection = [&](int section, GridCell origin) {
        const PuzzleData& puzzle = store.Puzzle(section);
        deal(puzzle.words, origin, [&](int i) {
            return game.InTimeTrial() ? game.tempWordStatus[i]
                                      : player.hasWordBeenFound(puzzle.firstwordiswordnumXinwholepuzzle + i);
        });
    };

    // Names are placed in the whole grid, so their origin is zero, as it is for the secret words
    // below.
    if (Words::comp().nameMode)
        return deal(store.mainPuzzle().names, {}, [&](int i) { return player.hasNameBeenFound(i); });
    if (!PlayMode::comp().IsMain() || game.InTimeTrial())
        return dealSection(CurrentSection(), PlayMode::comp().goMode ? GridCell{} : Shape().Origin(CurrentSection()));

    // The spare row and column may lie in sections that are not counted as in view.
    for (const GridCell offset : {GridCell{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const GridCell origin = (CurrentIcon() + offset) * MainSet::sectionSide;
        // At the last column or row the next section would lie outside the grid, so it is skipped
        // before its number is worked out.
        if (origin.x < MainSet::side && origin.y < MainSet::side)
            dealSection(MainSet::shape.SectionAt(origin), origin);
    }
    // Secret words are numbered after all the section words.
    deal(store.mainPuzzle().secretWords, {}, [&](int i) { return player.hasWordBeenFound(MainSet::sectionWords + i); });
}

} // namespace qorn
