#pragma once

#include "platform/Log.h"

#include <stdexcept>

namespace qorn {

// An error that the game cannot go on after, such as a picture missing from the baked art. Guard lets it through,
// and the program stops with its sentence and a non-zero status, as it does with no display.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An error in one hook or task is logged, and the frame goes on.
template <typename Hook>
void Guard(std::string_view where, Hook&& hook)
{
    try {
        hook();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        LogError("{}: {}", where, error.what());
    }
}

} // namespace qorn
