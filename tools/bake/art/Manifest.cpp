/*
 * Turns a list of pictures into drawings, line by line from the top. A line that starts with @
 * stores a style, a named run of words, and later lines may use that name among their own
 * name=value words. Styles are replaced by their words before ParseValues makes the map, so a
 * style must stand above its first use.
 */
#include "bake/art/Manifest.h"

#include "bake/art/Files.h"

#include <algorithm>
#include <cstdio>

namespace qorn::bake {
namespace {

using Words = std::vector<std::string>;
using Styles = std::map<std::string, Words>;

// One pass is enough, because a stored style is already expanded: after "@a x=1", the line "@b @a
// y=2" stores x=1 y=2.
Words ExpandStyles(std::span<const std::string> words, const Styles& styles)
{
    Words expanded;
    for (const std::string& word : words) {
        if (const auto style = styles.find(word); style != styles.end())
            expanded.insert(expanded.end(), style->second.begin(), style->second.end());
        else
            expanded.push_back(word);
    }
    return expanded;
}

} // namespace

Values ParseValues(std::span<const std::string> words)
{
    Values values;
    for (const std::string& word : words) {
        const auto equals = word.find('=');
        if (equals == word.npos)
            Fail("'{}' is neither a known style nor name=value", word);
        // The last word for a name wins, so a line can override its style by putting its own value
        // after it. Only the first equals sign separates.
        values[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return values;
}

std::vector<Drawing> ReadManifest(const std::filesystem::path& file)
{
    std::vector<Drawing> drawings;
    Styles styles;
    for (const std::string& line : ReadLines(file)) {
        const Words words = Split(line, ' ');
        const std::string& name = words.front();
        if (name.starts_with('@')) {
            styles[name] = ExpandStyles(std::span(words).subspan(1), styles);
            continue;
        }
        Size size;
        // The count is tested first, as `words[1]` and `words[2]` may not exist.
        if (words.size() < 3 || std::sscanf(words[1].c_str(), "%dx%d", &size.width, &size.height) != 2)
            Fail("{}: '{}' is not NAME WIDTHxHEIGHT TEMPLATE", file.string(), line);
        if (std::ranges::count(drawings, name, &Drawing::name) != 0)
            Fail("{}: {} is listed twice", file.string(), name);
        drawings.push_back({name, file.parent_path() / "svg" / (words[2] + ".svg"), size,
                            ParseValues(ExpandStyles(std::span(words).subspan(3), styles))});
    }
    return drawings;
}

} // namespace qorn::bake
