/*
 * Lays bar pictures under the selection and the found words. Create makes every bar once, and
 * later calls only move, turn and restyle them. For found words, dealt counts the bars laid in the
 * current deal and inUse those of the last finished one. ParkTheRest compares the two and closes
 * the deal, so InUse gives the new set only after it.
 */
#include "board/WordBars.h"

#include "board/Palette.h"
#include "shell/Renderers.h"
#include "ui/Under.h"

#include <fmt/core.h>

namespace qorn {
namespace {

// Spare bars wait off the board, not hidden, since their container is shown and hidden as a whole.
constexpr Vec2 parked{1000, 0};
constexpr float barDepth = 10;

// The pose carries everything that varies between bars, so a reused bar keeps nothing of its last
// word but its colour.
void Lay(NuiMultiPicture& bar, const BarPose& pose)
{
    bar.SetLocalPosition(pose.centre);
    bar.SetLocalRotation(pose.rotation);
    bar.SetTextureIndex(pose.picture);
    bar.SetScale(pose.scale);
}

// With a cell to spare, for the bar's round ends.
bool ReachesWindow(const Placement& line)
{
    // Tests the line's extent on one axis against -1 to windowTiles. A line from -4 to -1 still
    // counts, one from -4 to -2 does not.
    const auto reaches = [](int a, int b) { return std::max(a, b) >= -1 && std::min(a, b) <= windowTiles; };
    return reaches(line.start.x, line.end.x) && reaches(line.start.y, line.end.y);
}

} // namespace

void WordBars::Create(NuiContainer& parent)
{
    std::vector<std::string> foundPictures;
    std::vector<std::string> selectPictures;
    for (int cells = 1; cells <= BarPose::pictures; ++cells) {
        // For 3 cells the names are WordFoundBar03_A.png and WordSelectBar03.png; from 10 cells up
        // the second gains _An.
        foundPictures.push_back(fmt::format("WordFoundBar{:02}_A.png", cells));
        selectPictures.push_back(fmt::format("WordSelectBar{:02}{}.png", cells, cells < 10 ? "" : "_An"));
    }

    NuiControlRenderer& renderer = Renderers::comp().gridBlendRenderer;
    for (int i = 0; NuiMultiPicture * &bar : foundWordOblongs) {
        bar = Under(parent, NuiMultiPicture::Create(fmt::format("foundWordOblongs{}", i++), renderer, parked,
                                                    foundPictures, barDepth));
    }
    highlightOblong = Under(parent, NuiMultiPicture::Create("highlighter", renderer, parked, selectPictures, barDepth));
    HideSelection();
    Recolour();
}

void WordBars::Recolour()
{
    for (NuiMultiPicture* bar : foundWordOblongs)
        bar->SetColour(CurrentPalette().wordhighlightedcol);
    highlightOblong->SetColour(CurrentPalette().wordhighlightnowcol);
}

void WordBars::ShowSelection(const LetterLayout& layout, const Placement& line)
{
    Lay(*highlightOblong, SelectionBarPose(layout, line));
    highlightOblong->SetHidden(false);
}

void WordBars::MakeAnOblong(const LetterLayout& layout, const Placement& line)
{
    // A word out of view is turned away before dealt goes up, so it uses none of the pool.
    if (dealt < maxFoundWordOblongs && ReachesWindow(line))
        Lay(*foundWordOblongs[dealt++], FoundBarPose(layout, line));
}

void WordBars::ParkTheRest()
{
    // After a deal of 8 and then one of 5, bars 5 to 7 are parked, inUse becomes 5 and dealt
    // returns to 0.
    for (int i = dealt; i < inUse; ++i)
        foundWordOblongs[i]->SetLocalPosition(parked);
    inUse = std::exchange(dealt, 0);
}

} // namespace qorn
