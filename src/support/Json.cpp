#include "support/Json.h"

#include <charconv>
#include <unordered_map>

namespace qorn {

namespace {

// Builds the document from the reader's events, as its own builder does, except that each object keeps a hash of its
// keys while it is read: an ordered object looks a key up by walking the keys before it, which made reading a large
// one take time that grew with the square of its keys.
class Builder {
public:
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(std::move(value)); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name)
    {
        open.back().key = std::move(name);
        return true;
    }

    template <typename Exception>
    bool parse_error(std::size_t byte, const std::string&, const Exception& error)
    {
        throw JsonError(error.what(), byte);
    }

    Json root;

private:
    static constexpr std::size_t maxDepth = 64; // enough for any document of ours, and far short of the stack's end

    struct Container {
        Json value;
        std::string key;                                     // of the member being read
        std::unordered_map<std::string, std::size_t> places; // of the members so far
    };

    bool Open(Json container)
    {
        if (open.size() == maxDepth)
            throw JsonError("nested too deeply");
        open.push_back({.value = std::move(container)});
        return true;
    }

    bool Close()
    {
        Json done = std::move(open.back().value);
        open.pop_back();
        return Put(std::move(done));
    }

    // A repeated key keeps its first place and takes the last value, as with the reader's own builder.
    bool Put(Json value)
    {
        if (open.empty()) {
            root = std::move(value);
            return true;
        }
        Container& parent = open.back();
        if (parent.value.is_array()) {
            parent.value.get_ref<Json::array_t&>().push_back(std::move(value));
            return true;
        }
        Json::object_t& members = parent.value.get_ref<Json::object_t&>();
        const auto [place, isNew] = parent.places.try_emplace(parent.key, members.size());
        if (isNew)
            members.emplace_back(std::move(parent.key), std::move(value));
        else
            (members.begin() + static_cast<std::ptrdiff_t>(place->second))->second = std::move(value);
        return true;
    }

    std::vector<Container> open;
};

} // namespace

Json ParseJson(std::string_view text)
{
    Builder builder;
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
    return std::move(builder.root);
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
