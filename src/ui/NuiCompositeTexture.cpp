/*
 * Lists the resource names to try for an asset, best match first.
 */
#include "ui/NuiCompositeTexture.h"

#include "engine/Engine.h"
#include "platform/Device.h"

namespace qorn {

std::vector<std::string> LocalisedResourceNames(const std::string& resourceName, bool x2)
{
    const std::string localised = resourceName + '-' + Host().device.SystemLanguage();
    // Language outranks resolution: "Atlas-French" comes before "Atlas@2x".
    if (x2)
        return {localised + "@2x", localised, resourceName + "@2x", resourceName};
    return {localised, resourceName};
}

} // namespace qorn
