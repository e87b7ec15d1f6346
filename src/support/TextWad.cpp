/*
 * Writes named texts into one string and reads them back. CreateWad refuses whatever ParseWad
 * could not split again, so the two must change together. Both must be given the same separator
 * and checksum function. ParseWad cuts the bundle into views first, then copies each entry into
 * the result once its checksum has matched.
 */
#include "support/TextWad.h"

#include "engine/Engine.h"

#include <set>

namespace qorn::Toolbox::TextWad {
namespace {

constexpr std::size_t headPieces = 2;
constexpr std::size_t piecesPerEntry = 3;

std::string VersionStamp(const DateTime& now)
{
    return fmt::format("{:02}{:02}{:02}{:02}{:02}", now.year - 2000, now.month, now.day, now.hour, now.minute);
}

// The end of a piece can also join the separator that follows it to make an earlier one.
bool SurvivesSplitting(std::string_view piece, std::string_view separator)
{
    // With the default separator, the piece "a\n####" and the separator after it match at 1
    // instead of 6, so it is refused. A piece that starts like the end of a separator is fine,
    // since Split consumes from the left.
    return !piece.empty() && fmt::format("{}{}", piece, separator).find(separator) == piece.size();
}

std::nullopt_t Malformed(std::string_view why)
{
    LogError("The text bundle is malformed: {}", why);
    return std::nullopt;
}

} // namespace

std::uint32_t Checksum(std::string_view text, std::uint32_t p0, std::uint32_t p1, std::uint32_t p2, std::uint32_t p3)
{
    const std::u16string units = ToUtf16(text);
    const auto count = static_cast<std::uint32_t>(units.size());
    std::uint32_t sum = count * p0;
    for (std::uint32_t i = 0; i < count; ++i)
        sum += (i % p2 + p1) * (units[i] % p1 + p2);
    return sum * p3;
}

std::uint32_t DefaultChecksumFunc(std::string_view text)
{
    return Checksum(text, 5, 7, 11, 13);
}

std::optional<CreateWadOutput> CreateWad(std::span<const TextAsset> entries, std::string_view separator,
                                         const ChecksumFunc& checksumFunc)
{
    CreateWadOutput output{.version = VersionStamp(LocalNow())};
    output.wad = fmt::format("{1}{0}{2}{0}", separator, output.version, entries.size());

    // ParseWad puts these two into the same map as the entries, so no entry may have their names.
    std::set<std::string_view> names{"version", "count"};
    for (const auto& [name, text] : entries) {
        if (!SurvivesSplitting(name, separator) || !SurvivesSplitting(text, separator) || !names.insert(name).second)
            return std::nullopt;
        output.wad += fmt::format("{1}{0}{2}{0}{3}{0}", separator, name, text, checksumFunc(text));
    }
    return output;
}

std::optional<Contents> ParseWad(std::string_view wad, std::string_view separator, const ChecksumFunc& checksumFunc)
{
    // Drop removes the empty piece after the last separator. It would also remove an empty name or
    // text and shift what follows, which is why CreateWad refuses those.
    const auto pieces = Split(wad, separator, EmptyPieces::Drop);
    const auto count = pieces.size() >= headPieces ? ParseInt(pieces[1]) : std::nullopt;
    if (!count)
        return Malformed("it does not say how many entries it has");

    Contents contents{{"version", std::string(pieces[0])}, {"count", std::to_string(*count)}};
    auto rest = std::span(pieces).subspan(headPieces);
    // The step to the next entry runs after the size check in the body has passed, so subspan
    // stays within the pieces.
    for (int i = 0; i < *count; ++i, rest = rest.subspan(piecesPerEntry)) {
        if (rest.size() < piecesPerEntry)
            return Malformed("it is cut short");
        const std::string_view name = rest[0];
        const std::string_view text = rest[1];
        const auto checksum = ParseUnsigned(rest[2]);
        if (!checksum)
            return Malformed("a checksum is not a number");
        if (*checksum != checksumFunc(text)) {
            LogWarning("Entry {} of the text bundle is damaged", i + 1);
            return std::nullopt;
        }
        // Fails for an entry called "version" or "count" too, since both are already in the map.
        if (!contents.emplace(name, text).second)
            return Malformed("a name occurs twice");
    }
    return contents;
}

} // namespace qorn::Toolbox::TextWad
