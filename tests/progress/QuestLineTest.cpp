// A player who does only what the quests ask, each word once, beats them all without a skip.
#include "progress/ProgressTest.h"

namespace qorn {
namespace {

using enum QuestType;

struct Candidate {
    // Points into the puzzle held by TextDataCreator, so the list must not be kept across a
    // relaunch.
    const PuzzleWord* word;
    int number;
    int section; // -1 for a secret word
};

// A word's number is its position in this list: the sections' words in order, then the secret
// words. That has to agree with the numbering of the player record and of the trophies.
std::vector<Candidate> EveryWord()
{
    const MainPuzzle& puzzle = TextDataCreator::comp().mainPuzzle();
    std::vector<Candidate> words;
    for (int section = 0; section < MainSet::sections; ++section)
        for (const PuzzleWord& word : puzzle.sections[section].words)
            words.push_back({&word, static_cast<int>(words.size()), section});
    for (const PuzzleWord& word : puzzle.secretWords)
        words.push_back({&word, static_cast<int>(words.size()), -1});
    return words;
}

// Tells whether finding this word can move the quest on. Kinds that are not named here accept any
// word.
bool Helps(const QuestData& quest, const Candidate& candidate)
{
    constexpr int lastLine = MainSet::sectionsAcross - 1;
    const std::string& letters = candidate.word->letters;
    const WordAxis axis = candidate.word->place.Axis();
    const GridCell place = MainSet::shape.PlaceOf(candidate.section);
    const char letter = quest.subtype[0];
    switch (quest.type) {
    case FINDXHORIZONTAL:
    case FINDXHORIZONTALINAROW: return axis == WordAxis::HORIZONTAL;
    case FINDXVERTICAL:
    case FINDXVERTICALINAROW: return axis == WordAxis::VERTICAL;
    case FINDXDIAGONAL:
    case FINDXDIAGONALINAROW: return axis == WordAxis::DIAGONAL;
    case FINDWORDBEGINNINGWITH: return letters.front() == letter;
    case FINDWORDENDINGWITH: return letters.back() == letter;
    // "?" accepts any letter as long as both ends agree; another letter has to be the one at both
    // ends.
    case FINDWORDSTARTANDENDWITH: return letters.front() == letters.back() && (letter == '?' || letter == letters[0]);
    case FINDSECRETMESSAGEWORD: return candidate.section < 0;
    case FINDATROPHY:
    case COMPLETEATROPHYSET: return TextDataCreator::comp().IsWordATrophyWord(candidate.number) >= 0;
    case FINDTHEWORDXXX: return candidate.word->text == quest.subtype;
    case COMPLETEXXXPUZZLE: return candidate.section == quest.M1;
    case COMPLETETOPROW: return place.y == 0;
    case COMPLETEBOTTOMROW: return place.y == lastLine;
    case COMPLETELEFTCOLUMN: return place.x == 0;
    case COMPLETERIGHTCOLUMN: return place.x == lastLine;
    default: return true;
    }
}

// With the events that the board reports.
void Find(const Candidate& candidate)
{
    // Indexed by the value of WordAxis, so the entries must keep its order.
    constexpr WordDirectionType directionOfAxis[] = {WordDirectionType::VERTICAL, WordDirectionType::HORIZONTAL,
                                                     WordDirectionType::DIAGONAL};
    Player().SetWordFound(candidate.number, directionOfAxis[static_cast<int>(candidate.word->place.Axis())],
                          candidate.word->letters, candidate.section);
    // The trophy is owned before its event is raised, so that a quest for a whole set can already
    // see it.
    if (const int trophy = TextDataCreator::comp().IsWordATrophyWord(candidate.number); trophy >= 0) {
        Player().SetPlayerOwnsTrophy(trophy);
        Quests::comp().EventHappened(FINDATROPHY);
    }
    // A section is reported when the word just found completes it, and secret words belong to
    // none.
    if (candidate.section < 0)
        Quests::comp().EventHappened(FINDSECRETMESSAGEWORD);
    else if (Player().IsSectionComplete(candidate.section))
        Quests::comp().EventHappened(COMPLETETHEMEDSECTION);
}

using QuestLine = ProgressTest;

TEST_F(QuestLine, ThePuzzleLastsUntilTheLastQuest)
{
    Quests& quests = Quests::comp();
    const std::vector<Candidate> words = EveryWord();
    // Quests rest during the first section, so without this no row would advance.
    Player().OpenMiniPuzzle(MainSet::firstSection + 1);

    for (int row = 0; row < std::ssize(quests.questdata); ++row) {
        // Words found for earlier rows stay found, so the test also shows that no quest uses up
        // what a later one needs.
        const QuestData& quest = quests.questdata[row];
        for (int step = 0; !Player().IsQuestBeaten(row); ++step) {
            // No quest may take more steps than there are words, which ends the loop if a row
            // stands still.
            ASSERT_LT(step, MainSet::words) << "quest " << row << " does not advance";
            // Hints, frames and play time do not come from finding words, so their events are
            // raised directly.
            if (quest.type == USEHINT || quest.type == USEGOLDENFRAME) {
                quests.EventHappened(quest.type);
            } else if (quest.type == PLAYFORXMOREMINUTES) {
                quests.QuestTimeProgressed();
            } else {
                // Takes the first word not yet found that helps, in the order of the puzzle.
                const auto next = std::ranges::find_if(words, [&](const Candidate& candidate) {
                    return !Player().IsMainWordFound(candidate.number) && Helps(quest, candidate);
                });
                ASSERT_TRUE(next != words.end()) << "no word is left for quest " << row;
                Find(*next);
            }
        }
    }
}

} // namespace
} // namespace qorn
