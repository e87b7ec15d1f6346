/*
 * Designs the trophies without painting them: each line of the list gives two drawings that share
 * their values and differ in name, template and size. A running count both numbers the trophies
 * and chooses their palette, so inserting a line renames and may recolour those after it.
 */
#include "bake/art/Trophies.h"

#include "bake/art/Files.h"
#include "bake/art/Manifest.h"
#include "bake/art/Pictogram.h"

#include <algorithm>
#include <cctype>

namespace qorn::bake {
namespace {

constexpr Size largeSize{144, 180};
constexpr Size smallSize{58, 70};
constexpr int trophiesInSet = 3;

// The largest type in which the word stays on the plinth.
int TypeSizeFor(const std::string& word)
{
    // Eight letters would allow 27 and are held to 26; twelve get 18. The word must not be empty,
    // which Split ensures by dropping empty pieces.
    constexpr int largest = 26;
    constexpr int plinthWidthInHalfEms = 216;
    return std::min(largest, plinthWidthInHalfEms / static_cast<int>(word.size()));
}

std::string InCapitals(std::string word)
{
    // toupper is undefined for negative values, hence the unsigned char.
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return word;
}

} // namespace

std::vector<Drawing> DesignTrophies(const std::filesystem::path& contentFolder)
{
    const auto palettes = ReadLines(contentFolder / "art/palettes.txt");
    std::vector<Drawing> drawings;
    int count = 0;
    for (const std::string& line : ReadLines(contentFolder / "trophies.txt")) {
        // Such a line takes no number.
        if (line.starts_with('='))
            continue;
        const auto fields = Split(line, '|');
        if (fields.size() < 2)
            Fail("trophies.txt: '{}' is not WORD | PICTOGRAM | THEME", line);

        // The count is still zero-based here: 0 to 2 take the first palette, 3 to 5 the second,
        // and with four palettes 12 starts over.
        Values values = ParseValues(Split(palettes.at(count / trophiesInSet % palettes.size()), ' '));
        values["word"] = InCapitals(fields[0]);
        values["typeSize"] = std::to_string(TypeSizeFor(fields[0]));
        values["pictogram"] = PictogramAddress(fields[1]);
        ++count;
        drawings.push_back(
            {fmt::format("Trophy_{:02}n", count), contentFolder / "art/svg/trophy.svg", largeSize, values});
        drawings.push_back(
            {fmt::format("Trophy_{:02}ns", count), contentFolder / "art/svg/trophy-small.svg", smallSize, values});
    }
    return drawings;
}

} // namespace qorn::bake
