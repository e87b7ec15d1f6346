#include "platform/Pacing.h"

#include <cmath>

namespace qorn {
namespace {

// The calendar is read to the millisecond, so a moment reckoned from it may lie up to a millisecond past the beat on
// which it truly falls. Such a moment is taken on that beat: a frame that comes a little early only rests again.
constexpr double onTheBeatSeconds = 0.001;

} // namespace

double BeatsToRest(double next, std::optional<double> until, double frameSeconds)
{
    if (!until || *until <= next + onTheBeatSeconds)
        return 0;
    return std::ceil((*until - next - onTheBeatSeconds) / frameSeconds);
}

} // namespace qorn
