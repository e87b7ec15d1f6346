// When the next frame comes. Frames fall on a beat of so many a second; a game at rest lets beats pass until the first
// at or after the moment that it says is due, unless something wakes it first. The desktop window and the script
// driver both pace their frames by this, so that a scripted run at rest shows what a window at rest would.
#pragma once

#include <optional>

namespace qorn {

// How many beats a resting game lets pass after the one at `next`, for its next frame to be the first at or after
// `until` (give or take a millisecond): none when nothing is due after `next`, and infinitely many when nothing is due
// at all.
double BeatsToRest(double next, std::optional<double> until, double frameSeconds);

} // namespace qorn
