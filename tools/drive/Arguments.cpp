/*
 * Cuts one script line into typed arguments from left to right, keeping the part not yet taken in
 * `left`. Word, and through it each number reader, draws on Rest, so a missing argument throws in
 * one place. The words are views into the caller's line, which has to outlive them.
 */
#include "drive/Arguments.h"

#include "drive/Driver.h"
#include "support/ParseNumber.h"
#include "support/TextUtils.h"

namespace qorn {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr double mostSeconds = 1e7;
constexpr double mostPixels = 1e5;

std::string_view WithoutComment(std::string_view line)
{
    bool quoted = false;
    // In `press ok#2 # twice` only the second # starts a comment, since a blank stands before it.
    // Inside quotes a backslash skips the next character, so an escaped quote does not end them.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (quoted && line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '#' && !quoted && (i == 0 || blanks.find(line[i - 1]) != blanks.npos))
            return line.substr(0, i);
    }
    return line;
}

} // namespace

Arguments::Arguments(std::string_view line) : left(Trim(WithoutComment(line))) {}

std::string_view Arguments::Word()
{
    const std::string_view all = Rest();
    const std::string_view word = all.substr(0, all.find_first_of(blanks));
    left = Trim(all.substr(word.size()));
    return word;
}

int Arguments::Integer()
{
    const std::string_view word = Word();
    const std::optional<int> number = ParseNumber<int>(word);
    if (!number)
        throw DriveError("\"{}\" is not a whole number", word);
    return *number;
}

double Arguments::Seconds()
{
    return Number(0, mostSeconds);
}

Vec2 Arguments::Point()
{
    const auto coordinate = [this] { return static_cast<float>(Number(-mostPixels, mostPixels)); };
    // Braces are evaluated from left to right, so x is taken from the line before y.
    return {coordinate(), coordinate()};
}

std::string_view Arguments::Rest()
{
    if (left.empty())
        throw DriveError("an argument is missing");
    return std::exchange(left, {});
}

double Arguments::Number(double least, double most)
{
    const std::string_view word = Word();
    const std::optional<double> number = ParseNumber<double>(word);
    // The range test is negated as a whole so that NaN, which fails both comparisons, is refused
    // too.
    if (!number || !(*number >= least && *number <= most))
        throw DriveError("\"{}\" is not a number from {} to {}", word, least, most);
    return *number;
}

} // namespace qorn
