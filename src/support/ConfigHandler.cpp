/*
 * Parses the configuration text into rows and answers lookups from them. Init has to run before
 * the getters find anything; the number getters go through GetString, so they share its handling
 * of missing cells.
 */
#include "support/ConfigHandler.h"

#include "engine/Engine.h"

namespace qorn::Kestrune {
namespace {

// GetString returns a reference, so the empty text must outlive the call.
const std::string missingValue;

} // namespace

bool ConfigHandler::Init(std::string_view filetext)
{
    decltype(rows) table;
    // The key is not among the values: a row of "speed", "3" and "5" keeps "3" at index 0 and "5"
    // at index 1. A key without a value is dropped.
    for (const std::string_view line : TextUtils::Lines(filetext, {.ignore = {"//"}}))
        if (const auto cells = Cells(line); cells.size() >= 2)
            table.try_emplace(std::string(cells.front()), cells.begin() + 1, cells.end());

    ConfigHandler& self = comp();
    self.rows = std::move(table);
    // Set even when no row was found, so that waiting ends; only the return value tells an empty
    // table.
    self.ready = true;
    return !self.rows.empty();
}

bool ConfigHandler::Init()
{
    return Init(Engine::comp().resources.LoadText("config").value_or(""));
}

bool ConfigHandler::isReady()
{
    return instance() && comp().ready;
}

Task ConfigHandler::WaitUntilReady()
{
    return Until(isReady);
}

bool ConfigHandler::KeyExists(std::string_view key)
{
    return comp().rows.contains(key);
}

const std::string& ConfigHandler::GetString(std::string_view key, int index)
{
    const auto& table = comp().rows;
    const auto row = table.find(key);
    if (row == table.end() || index < 0 || index >= std::ssize(row->second))
        return missingValue;
    return row->second[index];
}

int ConfigHandler::GetInt(std::string_view key, int index)
{
    return ParseInt(GetString(key, index)).value_or(0);
}

float ConfigHandler::GetFloat(std::string_view key, int index)
{
    return ParseFloat(GetString(key, index)).value_or(0);
}

} // namespace qorn::Kestrune
