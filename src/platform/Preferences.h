// The key-value store that holds the save. Reads and writes touch memory only; what a frame changed goes to
// the storage as one transaction when the frame ends, so a crash leaves whole frames.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace qorn {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

struct PreferenceChange {
    std::string_view key;
    const PreferenceValue* value; // null when the key was deleted
};

class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;

    virtual PreferenceMap Load() = 0;

    // Writes all the changes or none. A durable write also makes every earlier one outlast a power cut.
    // Gives the reason when it fails.
    virtual std::optional<std::string> Write(std::span<const PreferenceChange> changes, bool durable) = 0;

    // Whether the player has been told already why nothing of this run will be kept.
    virtual bool HasToldWhyNothingIsKept() const { return false; }
};

class Preferences {
public:
    explicit Preferences(PreferenceStorage& storage) : storage(storage), values(storage.Load()) {}

    // A key that holds the other type gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Asks that this frame's commit be durable, when anything has been written since the last that was.
    void Flush() { flushWanted = true; }

    // Ends the frame. A write that fails is logged once, and tried again about once a second and at each flush.
    void Commit();
    bool IsFailing() const { return failing; }
    bool HasToldWhyNothingIsKept() const { return storage.HasToldWhyNothingIsKept(); }

private:
    void Set(std::string_view key, PreferenceValue value);

    PreferenceStorage& storage;
    PreferenceMap values;
    std::set<std::string, std::less<>> changedKeys;
    bool flushWanted = false;
    bool flushOwed = false;
    bool unflushedWrites = false; // written since the last flush
    bool failing = false;
    int framesUntilRetry = 0;
};

} // namespace qorn
