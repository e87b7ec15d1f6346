/*
 * Builds addresses by formatting alone; nothing is checked or sent.
 */
#include "support/WebAddress.h"

#include "engine/Engine.h"
#include "support/TextUtils.h"

namespace qorn::WebAddress {

std::string Join(std::string_view folder, std::string_view path)
{
    return fmt::format("{}{}{}", folder, folder.ends_with('/') ? "" : "/", path);
}

std::string Uncached(std::string_view address)
{
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Ticks of 100 nanoseconds since year 1 fit in 64 bits, where nanoseconds would overflow.
    const Ticks ticks = LocalClock() - local_days{year{1} / January / 1};
    return fmt::format("{}?ticks={}", address, ticks.count());
}

std::string PercentEncode(std::string_view text)
{
    constexpr std::string_view unreserved = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        // Folding the letter lets one list serve both cases, while c itself is added unchanged. A
        // space becomes %20.
        if (unreserved.find(ToLower(c)) != unreserved.npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace qorn::WebAddress
