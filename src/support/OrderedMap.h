// A small table of texts to values that keeps its keys in the order in which they came, as a JSON object does.
// A look-up walks the table.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace qorn {

template <typename Value>
class OrderedMap {
public:
    using key_type = std::string;
    using mapped_type = Value;
    using Entry = std::pair<std::string, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    // Adds the key, last, when it is new.
    Value& operator[](std::string_view key)
    {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }

    // Adds the key last, for a caller that knows it to be new, such as one copying a JSON object: no look-up.
    Value& Append(std::string_view key, Value value) { return entries.emplace_back(key, std::move(value)).second; }

    // Null for a missing key.
    Value* Find(std::string_view key) { return FindIn(entries, key); }
    const Value* Find(std::string_view key) const { return FindIn(entries, key); }

    bool contains(std::string_view key) const { return Find(key) != nullptr; }
    void erase(std::string_view key)
    {
        if (const auto found = std::ranges::find(entries, key, &Entry::first); found != entries.end())
            entries.erase(found);
    }
    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    static auto* FindIn(auto& list, std::string_view key)
    {
        const auto found = std::ranges::find(list, key, &Entry::first);
        return found != list.end() ? &found->second : nullptr;
    }

    std::vector<Entry> entries;
};

} // namespace qorn
