// What the parts of the device can tell a developer about themselves, by name. No rule of the game reads these.
#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <vector>

namespace qorn {

class DeviceFacts {
public:
    template <typename T>
    void Set(std::string name, const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            values[std::move(name)] = value ? "True" : "False";
        else
            values[std::move(name)] = fmt::format("{}", value);
    }

    std::string_view Get(std::string_view name) const
    {
        const auto found = values.find(name);
        return found == values.end() ? std::string_view("n/a") : found->second;
    }

    std::vector<std::string> textureFormats;
    std::vector<std::string> renderTextureFormats;

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace qorn
