// Work done on a thread of its own while the caller goes on.
#pragma once

#include <future>
#include <memory>
#include <system_error>
#include <type_traits>

namespace qorn {

// Where the system has no thread to give, the work waits for whoever first asks for its result, and is done then on
// that caller's thread: a game short of threads is slower to start, but it starts. Until then, wait_for reports
// std::future_status::deferred.
template <typename Work>
std::future<std::invoke_result_t<Work&>> StartConcurrently(Work work, std::launch policy = std::launch::async)
{
    // A failed launch may already have taken the work, so each launch is given a handle to it.
    const auto shared = std::make_shared<Work>(std::move(work));
    const auto run = [shared] { return (*shared)(); };
    try {
        return std::async(policy, run);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, run);
    }
}

} // namespace qorn
