#include "app/Settings.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "support/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace qorn {
namespace {

void LogWrongType(std::string_view setting)
{
    LogError("The setting {} has the wrong type, and is ignored", setting);
}

using nlohmann::ordered_json;

// nlohmann converts a number that does not fit with a plain cast, which is undefined: such a number is refused here.
template <typename Number>
bool Fits(const ordered_json& value)
{
    using Limits = std::numeric_limits<Number>;
    if (!value.is_number())
        return true; // whatever else is left to the conversion, which refuses it
    if constexpr (Limits::is_integer) {
        if (value.is_number_unsigned())
            return std::in_range<Number>(value.get<std::uint64_t>());
        if (value.is_number_integer())
            return std::in_range<Number>(value.get<std::int64_t>());
        const double number = value.get<double>(); // whose fraction is cut off
        return number > static_cast<double>(Limits::lowest()) - 1 && number < static_cast<double>(Limits::max()) + 1;
    } else {
        // Every integer of JSON's is within a float's range.
        return value.is_number_integer() || std::abs(value.get<double>()) <= Limits::max();
    }
}

} // namespace

Settings::Settings() : Settings(ordered_json::object(), "") {}

Settings::Settings(ordered_json object, std::string prefix)
    : object(std::make_shared<const ordered_json>(std::move(object))), prefix(std::move(prefix))
{
}

Settings Settings::Load(const std::filesystem::path& file)
{
    const auto failure = [&file](std::string_view fault) {
        return std::runtime_error(fmt::format("The settings file {} {}.", file.string(), fault));
    };
    std::optional<std::string> text;
    try {
        text = ReadFile(file);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::is_a_directory)
            throw failure("is a folder, not a file");
        throw failure(fmt::format("cannot be read: {}", error.code().message()));
    }
    if (!text)
        throw failure("does not exist");

    // The parser's own message quotes the file, which may hold keys.
    ordered_json root;
    try {
        root = ParseJson(*text);
    } catch (const JsonError& error) {
        if (!error.byte)
            throw failure("is nested too deeply");
        const auto line = 1 + std::ranges::count(text->substr(0, *error.byte - 1), '\n');
        throw failure(fmt::format("is not valid JSON at line {}", line));
    }
    if (!root.is_object())
        throw failure("must hold a JSON object");
    return {std::move(root), ""};
}

template <typename T>
T Settings::Get(const std::string& key, T fallback) const
{
    try {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (const auto found = object->find(key); found != object->end() && !Fits<T>(*found)) {
                LogWrongType(prefix + key);
                return fallback;
            }
        }
        return object->value(key, fallback);
    } catch (const ordered_json::type_error&) {
        LogWrongType(prefix + key);
        return fallback;
    }
}

Settings Settings::Section(const std::string& name) const
{
    ordered_json section = Get(name, ordered_json::object());
    if (!section.is_object()) {
        LogWrongType(prefix + name);
        section = ordered_json::object();
    }
    return {std::move(section), prefix + name + "."};
}

bool Settings::GetBool(const std::string& key, bool fallback) const
{
    return Get(key, fallback);
}

int Settings::GetInt(const std::string& key, int fallback) const
{
    return Get(key, fallback);
}

float Settings::GetFloat(const std::string& key, float fallback) const
{
    return Get(key, fallback);
}

std::string Settings::GetString(const std::string& key, std::string fallback) const
{
    return Get(key, std::move(fallback));
}

std::vector<std::string> Settings::GetStrings(const std::string& key, std::vector<std::string> fallback) const
{
    return Get(key, std::move(fallback));
}

int Settings::IndexOfChoice(const std::string& key, std::initializer_list<std::string_view> names) const
{
    const std::string name = GetString(key, std::string(*names.begin()));
    if (const auto found = std::ranges::find(names, name); found != names.end())
        return static_cast<int>(found - names.begin());
    LogError("The setting \"{}\" cannot be \"{}\"", key, name);
    return 0;
}

} // namespace qorn
