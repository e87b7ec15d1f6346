// The input as a bundle. Whatever is accepted must survive being packed and read again.
#include "fuzz/Rig.h"
#include "support/TextWad.h"

namespace qorn {

void Fuzz(std::string_view input)
{
    using namespace Toolbox::TextWad;
    static const Rig rig({""});

    // The real checksum would refuse nearly every input before the rest of it is read.
    ParseWad(input);
    const std::optional<Contents> contents = ParseWad(input, DefaultSeparator, [](std::string_view) { return 0u; });
    if (!contents)
        return;

    std::vector<TextAsset> entries;
    for (const auto& [name, text] : *contents)
        if (name != "version" && name != "count")
            entries.push_back({name, text});
    const std::optional<CreateWadOutput> packed = CreateWad(entries);
    if (!packed)
        return;
    const std::optional<Contents> again = ParseWad(packed->wad);
    Require(again.has_value(), "a bundle that was written can be read");
    for (const auto& [name, text] : entries)
        Require(again->at(name) == text, "an entry comes back as it went in");
}

} // namespace qorn
