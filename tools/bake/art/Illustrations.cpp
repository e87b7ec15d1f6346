/*
 * Makes one PNG for each line of the section list, with several threads sharing the work. A Stage
 * reads the palettes and backdrops once, and after that the workers only call its const Design, so
 * they need no lock. Design seeds its choices from the section's theme and gathers them in one map
 * of values. It fills in the backdrop and the cast first, then hands both to Paint among the
 * values for scene.svg.
 */
#include "bake/art/Illustrations.h"

#include "bake/art/Files.h"
#include "bake/art/Manifest.h"
#include "bake/art/Pictogram.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <random>
#include <thread>

namespace qorn::bake {
namespace {

constexpr Size illustrationSize{256, 256};

struct Section {
    std::string id;
    std::string theme;
    std::vector<std::string> pictograms;
};

Section ParseSection(const std::string& line)
{
    const auto fields = Split(line, '\t');
    // Split drops empty pieces, so a line with a blank field comes out short and is refused here.
    // A section therefore has at least one pictogram, which HabitatOf needs for `cast[0]`.
    if (fields.size() != 3)
        Fail("'{}' is not ID, THEME and PICTOGRAMS with tabs between", line);
    return {fields[0], fields[1], Split(fields[2], ' ')};
}

// The same emoji is written with and without the selector that asks for its coloured form.
std::string WithoutSelector(const std::string& emoji)
{
    // Without a selector, find gives npos and substr keeps the whole text.
    return emoji.substr(0, emoji.find("\uFE0F"));
}

// Chooses the backdrop, the colours and the arrangement of each scene.
class Stage {
public:
    explicit Stage(const std::filesystem::path& artFolder) : folder(artFolder / "scenes")
    {
        for (const std::string& line : ReadLines(artFolder / "palettes.txt"))
            palettes.push_back(ParseValues(Split(line, ' ')));
        for (const std::string& line : ReadLines(folder / "backdrops.txt")) {
            const auto words = Split(line, ' ');
            // A name alone is a backdrop for any pictogram. In a line "NAME A B", A and B both map
            // to NAME, which is then not drawn at random. A pictogram listed twice keeps the later
            // line.
            if (words.size() == 1)
                patterns.push_back(words[0]);
            for (const std::string& pictogram : std::span(words).subspan(1))
                habitats[WithoutSelector(pictogram)] = words[0];
        }
        // Design takes remainders by both sizes, so neither may be zero.
        if (palettes.empty() || patterns.empty())
            Fail("illustrations need at least one palette and one backdrop for any pictogram");
    }

    Drawing Design(const Section& section) const
    {
        // Seeded by the theme, so that it keeps its picture wherever it lands on the map.
        std::seed_seq seed(section.theme.begin(), section.theme.end());
        std::mt19937 random(seed);

        // The order of the draws is part of the result: adding or moving one gives existing themes
        // another look.
        Values values = palettes[random() % palettes.size()];
        values["mirror"] = random() % 2 == 0 ? "1" : "-1";
        const std::string& pattern = patterns[random() % patterns.size()];
        values["backdrop"] = FillIn(folder / (HabitatOf(section, pattern) + ".svg"), values);
        for (std::size_t i = 0; i < section.pictograms.size(); ++i)
            values[fmt::format("pictogram{}", i + 1)] = PictogramAddress(section.pictograms[i]);
        // Must follow the loop, since the template is chosen by the number of pictograms and shows
        // them: three take cast-of-3.svg.
        values["cast"] = FillIn(folder / fmt::format("cast-of-{}.svg", section.pictograms.size()), values);
        return {section.id, folder / "scene.svg", illustrationSize, values};
    }

private:
    // Where the leading pictogram lives, or else where both of the others do.
    std::string HabitatOf(const Section& section, const std::string& fallback) const
    {
        const auto habitatOf = [&](const std::string& pictogram) {
            const auto found = habitats.find(WithoutSelector(pictogram));
            return found == habitats.end() ? fallback : found->second;
        };
        const auto& cast = section.pictograms;
        // If the first of three has no home, the others decide when they agree: none, sea, sea
        // gives sea, but none, sea, forest gives the fallback.
        if (habitatOf(cast[0]) == fallback && cast.size() == 3 && habitatOf(cast[1]) == habitatOf(cast[2]))
            return habitatOf(cast[1]);
        return habitatOf(cast[0]);
    }

    std::filesystem::path folder;
    std::vector<Values> palettes;
    std::vector<std::string> patterns;
    std::map<std::string, std::string> habitats;
};

} // namespace

void BakeIllustrations(const std::filesystem::path& sectionList, const std::filesystem::path& artFolder,
                       const std::filesystem::path& outputFolder)
{
    const Stage stage(artFolder);
    const auto lines = ReadLines(sectionList);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each `next++` hands an index to one worker alone, and a worker stops at its first index
        // past the end.
        for (auto i = next++; i < lines.size(); i = next++) {
            const Drawing scene = stage.Design(ParseSection(lines[i]));
            Paint(scene).Save(outputFolder / "Textures" / (scene.name + ".png"));
        }
    };

    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::future<void>> painters(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& painter : painters)
        painter = std::async(std::launch::async, work);
    // get passes on an exception thrown in a worker. The remaining futures then wait for their
    // threads as they are destroyed, before the locals that `work` refers to.
    for (auto& painter : painters)
        painter.get();
}

} // namespace qorn::bake
