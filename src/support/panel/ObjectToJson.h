// A record as a page shows it. This header brings in Json.h: include it from .cpp files only.
#pragma once

#include "support/Json.h"

namespace qorn::Common::Support::CP {

// As ToJson, except that an enumeration is written by its name, which a NameOf in its own namespace gives.
template <typename T>
Json ToNamedJson(const T& value)
{
    if constexpr (std::is_enum_v<T>) {
        return std::string(NameOf(value));
    } else if constexpr (JsonDetail::Optional<T>) {
        return value ? ToNamedJson(*value) : Json();
    } else if constexpr (JsonDetail::List<T>) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(ToNamedJson(element));
        return array;
    } else if constexpr (requires(T record, JsonDetail::MemberWriter writer) { record.Fields(writer); }) {
        Json object = Json::object();
        auto write = [&object](const char* name, const auto& member) { object[name] = ToNamedJson(member); };
        const_cast<T&>(value).Fields(write);
        return object;
    } else {
        return ToJson(value);
    }
}

// Quotation marks are left unescaped, so that JSON inside a text can be read.
template <typename T>
std::string ObjectToJson(const T& obj, bool pretty = false)
{
    std::string text = JsonText(ToNamedJson(obj), pretty);
    for (std::size_t at = text.find("\\\""); at != text.npos; at = text.find("\\\"", at + 1))
        text.erase(at, 1);
    return text;
}

} // namespace qorn::Common::Support::CP
