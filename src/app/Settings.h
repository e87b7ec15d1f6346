// The settings file: a JSON object with one section for each outside service, holding its addresses, keys and
// switches. Whatever is absent has the default that its reader gives.
//
//     const std::string address = settings.Section("privacy").GetString("documentUrl");
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qorn {

// The whole file, or one section of it. A value of the wrong type is logged as an error, and counts as absent.
class Settings {
public:
    Settings();

    // Throws std::runtime_error, with a sentence for the player, when the file is missing, is a folder, cannot be
    // read, or is no JSON object.
    static Settings Load(const std::filesystem::path& file);

    Settings Section(const std::string& name) const;

    bool GetBool(const std::string& key, bool fallback = false) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;
    std::vector<std::string> GetStrings(const std::string& key, std::vector<std::string> fallback = {}) const;

    // The names stand in the order of the enumerators, and the first is the default.
    template <typename Enum>
    Enum GetChoice(const std::string& key, std::initializer_list<std::string_view> names) const
    {
        return static_cast<Enum>(IndexOfChoice(key, names));
    }

    // Always an object. For shapes that the functions above do not cover.
    const nlohmann::ordered_json& Json() const { return *object; }

private:
    Settings(nlohmann::ordered_json object, std::string prefix);

    template <typename T>
    T Get(const std::string& key, T fallback) const;
    int IndexOfChoice(const std::string& key, std::initializer_list<std::string_view> names) const;

    std::shared_ptr<const nlohmann::ordered_json> object;
    std::string prefix; // of a key's full name
};

} // namespace qorn
