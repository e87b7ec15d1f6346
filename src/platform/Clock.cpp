/*
 * Converts between local times and calendar fields by counting days with std::chrono, with no time
 * zone involved.
 */
#include "platform/Clock.h"

namespace qorn {

namespace chrono = std::chrono;

namespace {
chrono::local_days Midnight(int year, int month, int day)
{
    return chrono::local_days{chrono::year{year} / month / day};
}
} // namespace

DateTime DateTime::From(LocalTime time)
{
    // Rounds down, not towards zero: one millisecond before 1970 belongs to 31 December 1969, at
    // 23:59:59.999.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss face{time - midnight};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(face.hours().count()),
            static_cast<int>(face.minutes().count()),
            static_cast<int>(face.seconds().count()),
            static_cast<int>(face.subseconds().count())};
}

LocalTime DateTime::ToLocalTime() const
{
    return Midnight(year, month, day) + chrono::seconds{SecondOfDay()} + chrono::milliseconds{millisecond};
}

int DateTime::DayOfYear() const
{
    // The difference counts from nought, hence the 1: 1 February lies 31 days after 1 January and
    // is day 32.
    return static_cast<int>((Midnight(year, month, day) - Midnight(year, 1, 1)).count()) + 1;
}

} // namespace qorn
