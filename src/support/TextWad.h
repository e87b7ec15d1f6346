// A bundle packs named texts into one. Each of its pieces is followed by the separator: a version stamp, the number
// of entries, and then each entry's name, text and checksum. The checksum catches damage, not tampering.
#pragma once

#include "support/Assets.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>

namespace qorn::Toolbox::TextWad {

inline constexpr std::string_view DefaultSeparator = "\n####\n";

using ChecksumFunc = std::function<std::uint32_t(std::string_view text)>;

// The entries by name, and also "version" and "count".
using Contents = std::map<std::string, std::string, std::less<>>;

struct CreateWadOutput {
    std::string version; // the local time of writing, as yyMMddHHmm
    std::string wad;
};

// Runs over the text's UTF-16 units. Neither p1 nor p2 may be 0.
std::uint32_t Checksum(std::string_view text, std::uint32_t p0, std::uint32_t p1, std::uint32_t p2, std::uint32_t p3);
std::uint32_t DefaultChecksumFunc(std::string_view text);

// Nothing when the bundle could not be read back: a name or a text is empty or holds the separator, or a name is taken.
std::optional<CreateWadOutput> CreateWad(std::span<const TextAsset> entries,
                                         std::string_view separator = DefaultSeparator,
                                         const ChecksumFunc& checksumFunc = DefaultChecksumFunc);

// Nothing for a malformed bundle, which is logged as an error, or for a damaged entry, which is a warning.
std::optional<Contents> ParseWad(std::string_view wad, std::string_view separator = DefaultSeparator,
                                 const ChecksumFunc& checksumFunc = DefaultChecksumFunc);

} // namespace qorn::Toolbox::TextWad
