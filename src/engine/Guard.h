#pragma once

#include "platform/Log.h"

#include <exception>

namespace qorn {

// An error in one hook or task is logged, and the frame goes on.
template <typename Hook>
void Guard(std::string_view where, Hook&& hook)
{
    try {
        hook();
    } catch (const std::exception& error) {
        LogError("{}: {}", where, error.what());
    }
}

} // namespace qorn
