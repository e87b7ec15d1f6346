#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace qorn::bake {

// Ends the bake with a message.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args)
{
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace qorn::bake
