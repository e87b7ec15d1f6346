/*
 * Plays taps and drags on a Selection and checks which lines it takes them to mean. Press, DragTo
 * and Lift are the finger's steps, PossibleWords gives the candidate lines, and marked and
 * lastgood hold the line itself. RestartIfCrooked acts differently after a drag and after a second
 * tap.
 */
#include "board/Selection.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

using ::testing::ElementsAre;

std::vector<GridCell> CandidateEnds(const Selection& selection)
{
    std::vector<GridCell> ends;
    for (const Placement& line : selection.PossibleWords())
        ends.push_back(line.end);
    return ends;
}

// Leaves the second finger down, because a Lift could clear the candidates that the tests want to
// read. The first Lift gives false: one letter is marked and waits for its partner.
Selection Tapped(GridCell first, GridCell second)
{
    Selection selection;
    selection.Press(first);
    EXPECT_FALSE(selection.Lift());
    selection.Press(second);
    return selection;
}

TEST(Selection, ACrookedDragKeepsTheLastStraightBarAndMeansNothing)
{
    Selection selection;
    selection.Press({2, 3});
    selection.DragTo({5, 3});
    EXPECT_THAT(CandidateEnds(selection), ElementsAre(GridCell{5, 3}));

    // Three across and one down is no row, column or diagonal. The bar stays at {5, 3} for show,
    // but no word is meant.
    selection.DragTo({5, 4});
    selection.RestartIfCrooked();
    EXPECT_THAT(CandidateEnds(selection), ElementsAre());
    EXPECT_EQ(selection.lastgood(), (Placement{{2, 3}, {5, 3}}));

    EXPECT_TRUE(selection.Lift());
    EXPECT_FALSE(selection.marked() || selection.lastgood());
}

TEST(Selection, ASecondTapAlsoMeansTheStraightLinesToItsNeighbours)
{
    EXPECT_THAT(CandidateEnds(Tapped({2, 3}, {6, 3})), ElementsAre(GridCell{6, 3}, GridCell{7, 3}, GridCell{5, 3}));
    // {6, 4} is not in line with {2, 3} itself, so only its three neighbours in row 3 are left.
    EXPECT_THAT(CandidateEnds(Tapped({2, 3}, {6, 4})), ElementsAre(GridCell{7, 3}, GridCell{5, 3}, GridCell{6, 3}));
    // Column 13 is outside the window, which leaves two.
    EXPECT_THAT(CandidateEnds(Tapped({8, 0}, {12, 0})), ElementsAre(GridCell{12, 0}, GridCell{11, 0}));

    // Of more than three, the first two and the last.
    EXPECT_THAT(CandidateEnds(Tapped({0, 0}, {2, 1})), ElementsAre(GridCell{3, 0}, GridCell{1, 1}, GridCell{2, 0}));
}

TEST(Selection, ACrookedSecondTapBecomesTheFirstAndForgetsItsCandidates)
{
    Selection selection = Tapped({2, 3}, {6, 4});
    selection.RestartIfCrooked();
    EXPECT_FALSE(selection.Lift());
    EXPECT_EQ(selection.marked(), (Placement{{6, 4}, {6, 4}}));
    EXPECT_THAT(CandidateEnds(selection), ElementsAre(GridCell{6, 4}));
}

TEST(Selection, TappingTheMarkedLetterTakesItBack)
{
    Selection selection = Tapped({2, 3}, {2, 3});
    selection.DragTo({3, 3});
    EXPECT_FALSE(selection.marked());
    EXPECT_TRUE(selection.Lift());
    // Lift gives true once for a selection that has ended, and false when there is none.
    EXPECT_FALSE(selection.Lift());
}

TEST(Selection, KeepsToItsLettersUntilTheyLeaveTheWindow)
{
    Selection selection;
    selection.Mark({{1, 3}, {4, 3}});
    // Cells move against the window: column 1 - 1 = 0 and row 3 + 1 = 4.
    selection.FollowWindow({1, -1});
    EXPECT_EQ(selection.marked(), (Placement{{0, 4}, {3, 4}}));
    EXPECT_EQ(selection.lastgood(), selection.marked());
    // The start would now be in column -1. The whole line is dropped, though its end is still in
    // view.
    selection.FollowWindow({1, 0});
    EXPECT_FALSE(selection.marked() || selection.lastgood());
}

} // namespace
} // namespace qorn
