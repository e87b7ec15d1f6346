/*
 * Looks up texts by platform and name, and objects by name. The lookups return pointers into the
 * collections, or null, so a result lasts only as long as the collection it came from stays
 * unchanged.
 */
#include "support/Assets.h"

#include <algorithm>

namespace qorn {

const TextAsset* DataListAsset::GetTextAsset(std::string_view assetName) const
{
    const auto found = std::ranges::find(textAssets, assetName, &TextAsset::name);
    return found != textAssets.end() ? &*found : nullptr;
}

const DataListAsset* DataAsset::ListFor(Toolbox::VelmoraPlatform::Id platform) const
{
    const auto address = [](const std::optional<DataListAsset>& list) { return list ? &*list : nullptr; };

    using enum Toolbox::VelmoraPlatform::Id;
    switch (platform) {
    case VELMORA_IPHONE: return address(iOS);
    case VELMORA_ANDROID: return address(android);
    case VELMORA_WP8: return address(wp8);
    // With `osx` unset this gives the iOS list, and null if that is unset too. A list that is set
    // but empty still counts as set.
    case VELMORA_STANDALONE_OSX: return address(osx ? osx : iOS);
    case VELMORA_STANDALONE_WIN: return address(win ? win : iOS);
    case VELMORA_METRO: return address(w8Store);
    case UNKNOWN: break;
    }
    return nullptr;
}

ObjectListAsset::ObjectListAsset(std::vector<NamedObject> objects)
{
    // The vector is this constructor's own copy, so names and objects can be moved out of it.
    for (auto& [name, obj] : objects)
        if (obj.has_value())
            list.try_emplace(std::move(name), std::move(obj));
}

const std::any* ObjectListAsset::GetObject(std::string_view name) const
{
    const auto found = list.find(name);
    return found != list.end() ? &found->second : nullptr;
}

} // namespace qorn
