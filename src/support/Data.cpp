/*
 * Resolves a name to its text: downloaded data first, unless local files are forced, then the
 * platform's list, then the engine's resources. OfferTable puts a loader on top of that order with
 * a second try, and LoadTable and RequireTable differ only in how they report its failure.
 */
#include "support/Data.h"

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "support/TextUtils.h"

namespace qorn {

std::optional<std::string> Data::GetText(std::string_view name)
{
    // A downloaded source that has nothing under the name falls through to the built-in text.
    if (const Data& self = comp(); self.downloaded && !self.useLocalTextFiles)
        if (auto text = self.downloaded->GetText(name))
            return text;
    return GetBuiltInText(name);
}

std::optional<std::string> Data::GetBuiltInText(std::string_view name)
{
    if (const DataListAsset* list = comp().dataAsset.ListFor(Toolbox::VelmoraPlatform::id))
        if (const TextAsset* asset = list->GetTextAsset(name))
            return asset->text;
    return Engine::comp().resources.LoadText(name);
}

Data::Table Data::OfferTable(std::string_view name, const std::function<bool(std::string_view)>& load)
{
    const auto text = GetText(name);
    if (text && load(*text))
        return Table::InUse;

    const auto builtIn = GetBuiltInText(name);
    // Comparing the texts keeps a refused built-in table from being handed over twice. It also
    // means that the error below is logged only when the two texts differ.
    if (builtIn && builtIn != text && load(*builtIn)) {
        LogError("The downloaded table \"{}\" is malformed; the built-in one is used", name);
        return Table::InUse;
    }
    // The result describes the built-in table alone: a refused download with nothing built in
    // counts as Missing.
    return builtIn ? Table::Refused : Table::Missing;
}

bool Data::LoadTable(std::string_view name, const std::function<bool(std::string_view)>& load)
{
    const Table table = OfferTable(name, load);
    if (table != Table::InUse)
        LogError("The table \"{}\" is {}", name, table == Table::Refused ? "malformed" : "missing");
    return table == Table::InUse;
}

void Data::RequireTable(std::string_view name, const std::function<bool(std::string_view)>& load)
{
    switch (OfferTable(name, load)) {
    case Table::InUse: return;
    case Table::Missing: throw FatalError(fmt::format("The table {}.txt is missing from the game's resources.", name));
    case Table::Refused: throw FatalError(fmt::format("The table {}.txt in the game's resources is damaged.", name));
    }
}

std::optional<std::string> Data::GetVersion()
{
    if (const Data& self = comp(); self.downloaded && !self.useLocalTextFiles)
        if (auto version = self.downloaded->GetVersion())
            return version;
    const std::optional<std::string> builtIn = GetBuiltInText("version");
    // A version text of nothing but white space counts as no version.
    if (!builtIn || Trim(*builtIn).empty())
        return std::nullopt;
    return std::string(Trim(*builtIn));
}

void Data::UnloadDataAsset()
{
    // Drops the lists of all platforms, so built-in lookups go on to the resources. Texts handed
    // out earlier are copies and stay valid, but pointers from ListFor do not.
    comp().dataAsset = {};
}

} // namespace qorn
