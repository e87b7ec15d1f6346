/*
 * Parses a score line by line into voices of timed notes. ReadScore splits each line into words
 * and hands them to one ScoreReader, whose state carries over from line to line: the voice begun
 * last, the latest note length, the bar and the phrases. Words to be played go through Expand, and
 * then Cut, Number and ReadPitch take them apart. These helpers report a fault through Fail
 * without knowing where they are; ReadScore adds the file and the line.
 */
#include "bake/sound/Score.h"

#include "bake/Fail.h"
#include "support/ParseNumber.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

namespace qorn::bake {
namespace {

using Words = std::span<const std::string>;

// The text before the first separator and the text after it, which is empty if there is none.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator)
{
    const auto at = text.find(separator);
    if (at == text.npos)
        return {text, {}};
    // An empty second half can therefore only mean that there was no separator, which ReadPitch
    // and AddChord rely on.
    if (at + 1 == text.size())
        Fail("nothing follows the {} of '{}'", separator, text);
    return {text.substr(0, at), text.substr(at + 1)};
}

std::vector<std::string> WordsOf(const std::string& line)
{
    std::istringstream stream(line.substr(0, line.find("//")));
    return {std::istream_iterator<std::string>(stream), {}};
}

double Number(std::string_view text, double lowest, double highest)
{
    const std::optional<double> value = ParseNumber<double>(text);
    // The comparison is negated as a whole so that NaN, which compares false with everything, is
    // refused too.
    if (!value || !(*value >= lowest && *value <= highest))
        Fail("'{}' is not a number from {} to {}", text, lowest, highest);
    return *value;
}

double Frequency(std::string_view name)
{
    // The index of a letter is its distance in semitones above C: D is 2, E is 4, F is 5 and B is
    // 11.
    constexpr std::string_view semitones = "C D EF G A B";
    constexpr int concertA = 4 * 12 + 9;
    constexpr double concertPitch = 440;

    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const bool wellFormed = name.size() == 2 || sharp || flat;
    if (!wellFormed || semitones.find(name.front()) == semitones.npos || name.back() < '0' || name.back() > '8')
        Fail("'{}' is not a pitch", name);
    // Counts semitones from C0. A4 gives 4 * 12 + 9 = 57, which is concert pitch; Bb3 gives 36 +
    // 11 - 1 = 46, eleven semitones below it.
    const int key = (name.back() - '0') * 12 + static_cast<int>(semitones.find(name.front())) + sharp - flat;
    return concertPitch * std::exp2((key - concertA) / 12.0);
}

Pitch ReadPitch(std::string_view text)
{
    const auto [from, to] = Cut(text, '>');
    return {Frequency(from), Frequency(to.empty() ? from : to)};
}

class ScoreReader {
public:
    // Tempo and room hold for the whole score, so the last such line wins wherever it stands. A
    // bar or voice line acts on the lines after it.
    void ReadLine(const std::string& keyword, Words rest)
    {
        if (keyword == "tempo")
            score.tempo = Number(Only(rest), 20, 2000);
        else if (keyword == "bar")
            beatsInBar = Number(Only(rest), 1, 16);
        else if (keyword == "room")
            score.room = Number(Only(rest), 0, 1);
        else if (keyword == "voice")
            BeginVoice(rest);
        else if (keyword == "phrase")
            DefinePhrase(rest);
        else if (keyword == "play")
            PlayAll(rest);
        else
            Fail("unknown keyword '{}'", keyword);
    }

    Score Finish()
    {
        // This holds for a score without voices too, and for one whose voices only rest.
        if (std::ranges::all_of(score.voices, [](const Voice& voice) { return voice.notes.empty(); }))
            Fail("the score has no notes");
        // The score is moved out, so the reader is spent after this call.
        return std::move(score);
    }

private:
    static const std::string& Only(Words words)
    {
        if (words.size() != 1)
            Fail("expected one number");
        return words[0];
    }

    void BeginVoice(Words words)
    {
        if (words.size() != 2 && words.size() != 3)
            Fail("expected 'voice INSTRUMENT LEVEL [PAN]'");
        const Instrument* instrument = FindInstrument(words[0]);
        if (!instrument)
            Fail("unknown instrument '{}'", words[0]);
        score.voices.push_back({instrument, Number(words[1], 0, 1), words.size() == 3 ? Number(words[2], -1, 1) : 0});
        // A voice does not inherit the last note length of the voice before it.
        noteLength = 1;
    }

    void DefinePhrase(Words words)
    {
        if (words.size() < 2 || !words[0].starts_with('@'))
            Fail("expected 'phrase @NAME NOTE...'");
        // Expand runs before the phrase is stored, so a phrase that names itself fails as unknown.
        if (!phrases.emplace(words[0], Expand(words.subspan(1))).second)
            Fail("there is already a phrase {}", words[0]);
    }

    // Phrases are stored expanded, so none can contain itself.
    std::vector<std::string> Expand(Words words) const
    {
        std::vector<std::string> expanded;
        for (const std::string& word : words) {
            if (!word.starts_with('@'))
                expanded.push_back(word);
            else if (const auto phrase = phrases.find(word); phrase != phrases.end())
                expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
            else
                Fail("unknown phrase {}", word);
        }
        return expanded;
    }

    void PlayAll(Words words)
    {
        if (score.voices.empty())
            Fail("'play' comes before any 'voice'");
        // Bar lines and lengths inside a phrase take effect where it is played, not where it is
        // defined.
        for (const std::string& word : Expand(words)) {
            if (word == "|")
                CheckBarLine(score.voices.back());
            else
                AddChord(score.voices.back(), word);
        }
    }

    void CheckBarLine(const Voice& voice) const
    {
        constexpr double tolerance = 0.01; // lets three notes of 0.333 fill a beat
        // The remainder is taken to the nearest bar line, so an end just short of one passes as
        // well: 3.996 beats in a bar of 4 give -0.004, where fmod would give 3.996.
        if (std::abs(std::remainder(voice.end, beatsInBar)) > tolerance)
            Fail("the bar line falls {:g} beats into a bar of {}", std::fmod(voice.end, beatsInBar), beatsInBar);
    }

    // Takes a word such as C4+E4:2, which adds two notes with the same start and moves the voice's
    // end on by 2 beats, once for the whole chord. A rest, written -, only moves the end.
    void AddChord(Voice& voice, std::string_view word)
    {
        auto [pitches, length] = Cut(word, ':');
        // The length stays in force for the words that follow, also across play lines, until
        // another is given or a voice begins.
        if (!length.empty())
            noteLength = Number(length, 0.001, 256);
        if (pitches != "-") {
            do {
                const auto [pitch, others] = Cut(pitches, '+');
                voice.notes.push_back({voice.end, noteLength, ReadPitch(pitch)});
                pitches = others;
            } while (!pitches.empty());
        }
        voice.end += noteLength;
    }

    Score score;
    std::map<std::string, std::vector<std::string>> phrases;
    double beatsInBar = 4;
    double noteLength = 1;
};

} // namespace

Score ReadScore(std::istream& text, const std::string& fileName)
{
    ScoreReader reader;
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++lineNumber;
            if (const auto words = WordsOf(line); !words.empty())
                reader.ReadLine(words[0], Words(words).subspan(1));
        }
        return reader.Finish();
    } catch (const std::runtime_error& error) {
        // A fault that Finish finds carries the number of the last line read.
        Fail("{}:{}: {}", fileName, lineNumber, error.what());
    }
}

} // namespace qorn::bake
