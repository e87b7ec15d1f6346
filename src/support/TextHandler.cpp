/*
 * Turns a tab-separated text into a table from key to text for one language. SetUpTextFile empties
 * the single instance's table, lets the heading row choose a column, and stores that column's cell
 * of each message row through AddToken. GetString and GetToken read the same table. They go
 * through comp(), so the component has to exist before them; isReady tests for it first.
 */
#include "support/TextHandler.h"

#include "engine/Engine.h"

namespace qorn::Kestrune {
namespace {

const std::string missingMessage = "@@@@";
constexpr std::string_view headingKey = "langageheadingsMess";
constexpr std::size_t firstLanguageColumn = 1;

bool IsMessageKey(std::string_view key)
{
    constexpr std::string_view ending = "mess";
    return key.size() >= ending.size() && EqualsIgnoringCase(key.substr(key.size() - ending.size()), ending);
}

} // namespace

bool TextHandler::SetUpTextFile(std::string_view filetext, std::string_view language)
{
    TextHandler& self = comp();
    self.messages.clear();
    self.languages.clear();
    // Set before a line is read and whatever the result: ready means that a set-up has run, not
    // that it found messages.
    self.ready = true;

    std::size_t column = firstLanguageColumn;
    bool headingSeen = false;
    for (const std::string_view line : TextUtils::Lines(filetext, {.ignore = {"//"}})) {
        const auto cells = Cells(line);
        if (cells.size() < 2)
            continue;
        // The exchange runs only on a row with the heading key, so a second heading neither moves
        // the column nor adds languages. Message rows above the heading take the first language.
        if (cells.front() == headingKey && !std::exchange(headingSeen, true))
            column = self.ReadHeading(cells, language);
        // The heading's own key ends in "Mess" too, so it is stored like a message. With column 3,
        // a row of three cells falls back to cell 1, which the size check above guarantees.
        if (IsMessageKey(cells.front()))
            AddToken(cells.front(), cells[column < cells.size() ? column : firstLanguageColumn]);
    }
    return !self.messages.empty();
}

bool TextHandler::SetUpTextFile(std::string_view language)
{
    return SetUpTextFile(Engine::comp().resources.LoadText("Pavtext").value_or(""), language);
}

// The names end at the first cell that is a number.
std::size_t TextHandler::ReadHeading(std::span<const std::string_view> cells, std::string_view language)
{
    std::size_t chosen = firstLanguageColumn;
    for (std::size_t column = firstLanguageColumn; column < cells.size() && !ParseInt(cells[column]); ++column) {
        languages.emplace_back(cells[column]);
        // The name must match in case as well. If none does, the first column stays chosen.
        if (cells[column] == language)
            chosen = column;
    }
    return chosen;
}

bool TextHandler::isReady()
{
    return instance() && comp().ready;
}

Task TextHandler::WaitUntilReady()
{
    return Until(isReady);
}

const std::string& TextHandler::GetString(std::string_view label)
{
    const std::string* text = GetToken(label);
    return text ? *text : missingMessage;
}

void TextHandler::AddToken(std::string_view key, std::string_view token)
{
    comp().messages.try_emplace(std::string(key), token);
}

const std::string* TextHandler::GetToken(std::string_view key)
{
    const auto& table = comp().messages;
    const auto found = table.find(key);
    return found != table.end() ? &found->second : nullptr;
}

} // namespace qorn::Kestrune
