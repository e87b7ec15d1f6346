/*
 * Keeps all values in memory and notes the keys that change, so that `Commit` can hand the storage
 * one batch holding the latest value of each. A failed write leaves the noted keys and the owed
 * flush in place, and a later commit tries again with whatever has changed by then.
 */
#include "platform/Preferences.h"

#include "platform/Log.h"

#include <utility>
#include <vector>

namespace qorn {
namespace {

constexpr int framesBetweenRetries = 60;

template <typename T>
const T* Find(const PreferenceMap& values, std::string_view key)
{
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const std::string* value = Find<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, PreferenceValue value)
{
    const auto found = values.find(key);
    if (found == values.end())
        values.emplace(key, std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    changedKeys.emplace(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    if (const auto found = values.find(key); found != values.end()) {
        changedKeys.emplace(key);
        values.erase(found);
    }
}

void Preferences::DeleteAll()
{
    for (const auto& [key, value] : values)
        changedKeys.insert(key);
    values.clear();
}

void Preferences::Commit()
{
    const bool flushNow = std::exchange(flushWanted, false);
    // Stays owed through failed writes until one succeeds.
    flushOwed |= flushNow;
    // What was loaded or flushed is kept already, so a flush with nothing written since waits for nothing.
    if (changedKeys.empty() && !unflushedWrites)
        flushOwed = false;
    if (changedKeys.empty() && !flushOwed)
        return;
    // The countdown moves only on commits that have something to write; the 60th after a failure
    // tries again, while a new flush tries at once.
    if (failing && !flushNow && --framesUntilRetry > 0)
        return;

    std::vector<PreferenceChange> changes;
    changes.reserve(changedKeys.size());
    for (const std::string& key : changedKeys) {
        // The changes only point into `changedKeys` and `values`, so neither may be altered until
        // `Write` returns.
        const auto found = values.find(key);
        changes.push_back({key, found == values.end() ? nullptr : &found->second});
    }

    if (const std::optional<std::string> error = storage.Write(changes, flushOwed)) {
        if (!std::exchange(failing, true))
            LogError("The save cannot be written: {}", *error);
        framesUntilRetry = framesBetweenRetries;
        return;
    }
    changedKeys.clear();
    // After a write that was not durable, a later flush must go to the storage even with no
    // changes.
    unflushedWrites = !flushOwed;
    flushOwed = false;
    failing = false;
}

} // namespace qorn
