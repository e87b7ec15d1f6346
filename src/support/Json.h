// JSON for plain records. A record names its members once, and needs no include to do so:
//
//     struct Score {
//         std::string player;
//         int points = 0;
//         void Fields(auto& field) { field("player", player); field("points", points); }
//     };
//
// Members may be booleans, numbers, enumerations (as integers), strings, optionals (null), vectors, maps with text
// keys (OrderedMap keeps their order), other records, or raw Json. They are written in the order of Fields.
// Reading matches names in any mix of cases, ignores members that the record lacks, keeps those that the text lacks,
// and replaces the rest outright. This header is slow to compile: include it from .cpp files only.
#pragma once

#include "platform/Log.h"
#include "support/OrderedMap.h"
#include "support/TextUtils.h"

#include <nlohmann/json.hpp>

namespace qorn {

using Json = nlohmann::ordered_json;

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
    JsonError(const std::string& what, std::size_t byte) : std::runtime_error(what), byte(byte) {}

    std::optional<std::size_t> byte; // of a text that is malformed: how far it was read, counted from 1
};

// Throws JsonError for a text that is malformed, or nested deeply enough to threaten the stack. It takes time in
// proportion to the text, however many keys an object has.
Json ParseJson(std::string_view text);

// Bytes that are not UTF-8 are written as the replacement character.
std::string JsonText(const Json& json, bool indented = false);

template <typename T>
Json ToJson(const T& value);

// Throws JsonError where the JSON does not fit, and may by then have changed part of a record.
template <typename T>
void FromJson(const Json& json, T& value);

namespace JsonDetail {

template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <typename T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <typename T>
concept Map = std::same_as<typename T::key_type, std::string> && requires
{
    typename T::mapped_type;
};

void Expect(bool fits, std::string_view wanted, const Json& found);
bool ReadBool(const Json& json);
double ReadNumber(const Json& json);
std::int64_t ReadInteger(const Json& json);
std::string ReadString(const Json& json);
const Json* FindMember(const Json& object, std::string_view name);

// The number that the float's shortest decimal form stands for, so that 0.1f is written as 0.1.
double Widen(float value);

template <typename T>
T ReadFresh(const Json& json)
{
    T value{};
    FromJson(json, value);
    return value;
}

struct MemberWriter {
    Json object = Json::object();

    void operator()(std::string_view name, const auto& member) { object[std::string(name)] = ToJson(member); }
};

struct MemberReader {
    const Json& object;

    template <typename T>
    void operator()(std::string_view name, T& member) const
    {
        try {
            if (const Json* found = FindMember(object, name))
                member = ReadFresh<T>(*found);
        } catch (const JsonError& error) {
            throw JsonError(fmt::format("{}: {}", name, error.what()));
        }
    }
};

} // namespace JsonDetail

template <typename T>
Json ToJson(const T& value)
{
    using namespace JsonDetail;
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::same_as<T, float>) {
        return Widen(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
        return value;
    } else if constexpr (Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(ToJson(element));
        return array;
    } else {
        MemberWriter writer;
        if constexpr (Map<T>) {
            for (const auto& [key, element] : value)
                writer(key, element);
        } else {
            const_cast<T&>(value).Fields(writer); // one Fields serves both ways; the writer changes nothing
        }
        return std::move(writer.object);
    }
}

// Null reads as empty for a string, a list or a map.
template <typename T>
void FromJson(const Json& json, T& value)
{
    using namespace JsonDetail;
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = ReadBool(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadFresh<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t number = ReadInteger(json);
        Expect(std::in_range<T>(number), "an integer in range", json);
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        const double number = ReadNumber(json);
        Expect(std::abs(number) <= std::numeric_limits<T>::max(), "a number in range", json);
        value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, std::string>) {
        value = ReadString(json);
    } else if constexpr (Optional<T>) {
        value = json.is_null() ? T() : T(ReadFresh<typename T::value_type>(json));
    } else if constexpr (List<T>) {
        Expect(json.is_array() || json.is_null(), "an array", json);
        value.clear();
        for (const Json& element : json)
            value.push_back(ReadFresh<typename T::value_type>(element));
    } else if constexpr (Map<T>) {
        Expect(json.is_object() || json.is_null(), "an object", json);
        value.clear();
        for (const auto& item : json.items()) { // whose keys differ one from another
            auto element = ReadFresh<typename T::mapped_type>(item.value());
            if constexpr (requires { value.Append(item.key(), std::move(element)); })
                value.Append(item.key(), std::move(element));
            else
                value[item.key()] = std::move(element);
        }
    } else {
        Expect(json.is_object(), "an object", json);
        MemberReader reader{json};
        value.Fields(reader);
    }
}

// Fills a record in place. When it throws JsonError, the record is as it was.
template <typename T>
void PopulateFromJson(std::string_view text, T& record)
{
    T filled = record;
    FromJson(ParseJson(text), filled);
    record = std::move(filled);
}

namespace Toolbox::JsonHelper {

template <typename T>
std::string SerializeObject(const T& obj, bool indented = false)
{
    return JsonText(ToJson(obj), indented);
}

// A text that does not give a whole T is logged, and gives nothing.
template <typename T>
std::optional<T> DeserializeJson(std::string_view json)
{
    try {
        return JsonDetail::ReadFresh<T>(ParseJson(json));
    } catch (const JsonError& error) {
        LogError("Unreadable JSON: {}", error.what());
        return std::nullopt;
    }
}

} // namespace Toolbox::JsonHelper
} // namespace qorn
