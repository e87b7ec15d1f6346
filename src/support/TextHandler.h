// The message table holds every text that the player sees. Each row is a key that ends in "Mess" and one cell for
// each language, which the heading row names. Keys are found in any mix of cases, without allocating.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "support/TextUtils.h"

#include <span>

namespace qorn {
namespace Kestrune {

class TextHandler : public Component, public Single<TextHandler> {
public:
    TextHandler() : Component(Stage::Never) {}

    // Replaces the whole table. The first language stands in for one that is unknown, and for a cell that a row lacks.
    // False when the text holds no message.
    static bool SetUpTextFile(std::string_view filetext, std::string_view language);

    // The same from the built-in text "Pavtext".
    static bool SetUpTextFile(std::string_view language);

    static bool isReady();
    static Task WaitUntilReady();

    // "@@@@" for a missing key. The text is good until the table is next set up.
    static const std::string& GetString(std::string_view label);

    // The first text given to a key stays.
    static void AddToken(std::string_view key, std::string_view token);

    // Null for a missing key.
    static const std::string* GetToken(std::string_view key);

    static std::span<const std::string> languagenames() { return comp().languages; }
    static int NumberOfLanguages() { return static_cast<int>(comp().languages.size()); }

private:
    // Gives the language's column.
    std::size_t ReadHeading(std::span<const std::string_view> cells, std::string_view language);

    CaselessMap<std::string> messages;
    std::vector<std::string> languages;
    bool ready = false;
};

} // namespace Kestrune

inline const std::string& Message(std::string_view key)
{
    return Kestrune::TextHandler::GetString(key);
}

} // namespace qorn
