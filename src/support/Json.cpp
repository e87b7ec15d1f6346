#include "support/Json.h"

#include <charconv>

namespace qorn {

Json ParseJson(std::string_view text)
{
    constexpr int maxDepth = 64;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth)
            throw JsonError("nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string JsonText(const Json& json, bool indented)
{
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// Servers are loose about quotation marks, so a number or a boolean may come as a string, and the other way round.
namespace JsonDetail {
namespace {

Json Unquoted(const Json& json)
{
    const std::size_t longestScalar = 32;
    const auto* text = json.get_ptr<const std::string*>();
    return text && text->size() <= longestScalar ? Json::parse(ToLower(*text), nullptr, false) : json;
}

} // namespace

void Expect(bool fits, std::string_view wanted, const Json& found)
{
    if (!fits)
        throw JsonError(fmt::format("expected {}, found {}", wanted, found.type_name()));
}

bool ReadBool(const Json& json)
{
    const Json value = Unquoted(json);
    Expect(value.is_boolean() || value.is_number_integer(), "true or false", json);
    return value.is_boolean() ? value.get<bool>() : value != 0;
}

double ReadNumber(const Json& json)
{
    const Json value = Unquoted(json);
    Expect(value.is_number(), "a number", json);
    return value.get<double>();
}

std::int64_t ReadInteger(const Json& json)
{
    const Json value = Unquoted(json);
    const bool tooLarge = value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
    Expect(value.is_number_integer() && !tooLarge, "an integer", json);
    return value.get<std::int64_t>();
}

std::string ReadString(const Json& json)
{
    Expect(json.is_primitive(), "a string", json);
    if (json.is_string())
        return json.get<std::string>();
    return json.is_null() ? std::string() : json.dump();
}

// The exact name wins over another case of it.
const Json* FindMember(const Json& object, std::string_view name)
{
    const Json* match = nullptr;
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (key == name)
            return &value;
        if (EqualsIgnoringCase(key, name))
            match = &value;
    }
    return match;
}

double Widen(float value)
{
    const std::string shortest = fmt::format("{}", value);
    double wide = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), wide);
    return wide;
}

} // namespace JsonDetail
} // namespace qorn
