// What the advert adapters and the waterfall share.
#pragma once

#include <functional>
#include <utility>

namespace qorn {

// Whether adverts can be fetched just now. It may be asked every frame.
using Reachability = std::function<bool()>;

// Calls a stored action, if there is one. It is forgotten first, so it runs once and may store its own successor.
template <typename... Parameters, typename... Args>
void Complete(std::function<void(Parameters...)>& stored, Args&&... args)
{
    if (const auto action = std::exchange(stored, nullptr))
        action(std::forward<Args>(args)...);
}

} // namespace qorn
