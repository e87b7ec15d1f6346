// Small named collections that a scene hands to its components: texts for each platform, and objects by name.
#pragma once

#include "support/TextUtils.h"
#include "support/VelmoraPlatform.h"

#include <any>

namespace qorn {

struct TextAsset {
    std::string name;
    std::string text;
};

struct StringAsset {
    std::string theString;
};

struct DataListAsset {
    std::string name; // the downloadable bundle is named after it
    std::vector<TextAsset> textAssets;

    // The first of exactly that name, or null.
    const TextAsset* GetTextAsset(std::string_view assetName) const;
};

struct DataAsset {
    std::optional<DataListAsset> iOS;
    std::optional<DataListAsset> android;
    std::optional<DataListAsset> osx;
    std::optional<DataListAsset> win;
    std::optional<DataListAsset> wp8;
    std::optional<DataListAsset> w8Store;

    // The iOS list stands in for a desktop list that is unset. Null when the platform has none.
    const DataListAsset* ListFor(Toolbox::VelmoraPlatform::Id platform) const;
};

// Objects of any type, such as audio clips, found by name in any mix of cases.
class ObjectListAsset {
public:
    struct NamedObject {
        std::string name;
        std::any obj;
    };

    // Entries without an object are left out, and of two with one name the first counts.
    explicit ObjectListAsset(std::vector<NamedObject> objects = {});

    const std::any* GetObject(std::string_view name) const;

    // Null when there is none, or it is not a T.
    template <typename T>
    const T* GetObject(std::string_view name) const
    {
        return std::any_cast<T>(GetObject(name));
    }

private:
    CaselessMap<std::any> list;
};

} // namespace qorn
