// Random picks, from the engine's generator.
#pragma once

#include "engine/Engine.h"

#include <optional>
#include <ranges>

namespace qorn::Toolbox::RandomHelper {

inline bool RandomBool()
{
    return Engine::comp().random.Value() < 0.5f;
}

// One of the `count` elements from `start` on. Nothing when there are none, or they are not all in the list.
template <std::ranges::random_access_range List>
std::optional<std::ranges::range_value_t<List>> RandomElement(const List& list, int start, int count)
{
    if (start < 0 || count <= 0 || count > std::ssize(list) - start)
        return std::nullopt;
    return list[Engine::comp().random.Range(start, start + count)];
}

auto RandomElement(const auto& list, int count)
{
    return RandomElement(list, 0, count);
}

auto RandomElement(const auto& list)
{
    return RandomElement(list, static_cast<int>(std::size(list)));
}

auto RandomValue(const auto& list)
{
    return RandomElement(list);
}

} // namespace qorn::Toolbox::RandomHelper
