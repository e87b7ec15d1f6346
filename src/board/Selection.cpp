/*
 * Turns touches into one marked line, and that line into candidates for a word. Press, DragTo and
 * RestartIfCrooked all set the line through Mark, which lowers both flags, so Press raises its
 * flag only afterwards. A drag offers one candidate at most, a second tap up to three.
 */
#include "board/Selection.h"

#include "board/BoardGeometry.h"

#include <utility>

namespace qorn {
namespace {

// Where a second tap may have been aimed, from where it landed.
constexpr std::array<GridCell, 8> nearMisses{{{1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}}};

} // namespace

void Selection::Press(GridCell cell)
{
    if (!span) {
        Mark({cell, cell});
    } else if (cell == span->start) {
        Clear();
        takenBack = true;
    } else {
        Mark({span->start, cell});
        tapped = true;
    }
}

void Selection::DragTo(GridCell cell)
{
    if (span)
        Mark({span->start, cell});
}

bool Selection::Lift()
{
    // Worked out before Clear, which wipes both the flag and the span it reads.
    const bool failed = takenBack || (span && span->start != span->end);
    if (failed)
        Clear();
    return failed;
}

Selection::Candidates Selection::PossibleWords() const
{
    Candidates candidates;
    // Once there are three, a further one takes the last place.
    const auto consider = [&](const Placement& line) {
        if (!line.IsStraight())
            return;
        // A fourth line gives min(4, 3) = 3 and so overwrites index 2; the first two are kept.
        candidates.count = std::min<int>(candidates.count + 1, std::ssize(candidates.lines));
        candidates.lines[candidates.count - 1] = line;
    };

    if (span)
        consider(*span);
    if (tapped)
        for (const GridCell miss : nearMisses)
            if (const Placement line{span->start, span->end + miss}; line.IsWithin({}, MainSet::sectionSide))
                consider(line);
    return candidates;
}

void Selection::RestartIfCrooked()
{
    // The tapped flag implies a span, so it is tested before the dereference.
    if (tapped && !span->IsStraight())
        Mark({span->end, span->end});
}

void Selection::Mark(const Placement& line)
{
    span = line;
    if (line.IsStraight())
        straight = line;
    tapped = takenBack = false;
}

void Selection::FollowWindow(GridCell moved)
{
    for (std::optional<Placement>* line : {&span, &straight}) {
        if (!*line)
            continue;
        *line = **line - moved;
        // Clear empties both lines, so losing either one drops the whole selection.
        if (!(*line)->IsWithin({}, windowTiles))
            Clear();
    }
}

} // namespace qorn
