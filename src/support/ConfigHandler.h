// The configuration table holds every tunable number of the game. Each row is a key and its values, between tabs.
// Keys are found in any mix of cases, and reading allocates nothing, so it may be done every frame.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "support/TextUtils.h"

namespace qorn {
namespace Kestrune {

class ConfigHandler : public Component, public Single<ConfigHandler> {
public:
    ConfigHandler() : Component(Stage::Never) {}

    // Replaces the whole table. Of two rows with one key, the first counts. False when the text holds no row.
    static bool Init(std::string_view filetext);

    // The same from the built-in text "config".
    static bool Init();

    static bool isReady();
    static Task WaitUntilReady();
    static bool KeyExists(std::string_view key);

    // A missing key or cell reads as the empty text or 0, as does a cell that is not wholly a number.
    // The text is good until the next Init.
    static const std::string& GetString(std::string_view key, int index = 0);
    static int GetInt(std::string_view key, int index = 0);
    static float GetFloat(std::string_view key, int index = 0);

private:
    CaselessMap<std::vector<std::string>> rows;
    bool ready = false;
};

} // namespace Kestrune

inline int ConfigInt(std::string_view key, int index = 0)
{
    return Kestrune::ConfigHandler::GetInt(key, index);
}

inline const std::string& ConfigString(std::string_view key, int index = 0)
{
    return Kestrune::ConfigHandler::GetString(key, index);
}

} // namespace qorn
