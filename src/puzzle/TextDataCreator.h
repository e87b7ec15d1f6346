// Holds every puzzle of the game and answers questions about the set that PlayMode names. A section or word that does
// not exist reads as an empty one. Getters that return a reference allocate nothing; it is good until the next setup.
#pragma once

#include "puzzle/PlayMode.h"
#include "puzzle/PlayerFacts.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleParser.h"
#include "puzzle/QuestType.h"
#include "puzzle/SeededRandom.h"

#include <span>

namespace qorn {

class TextDataCreator : public Component, public Single<TextDataCreator> {
public:
    TextDataCreator() : Component(Stage::Never) {}

    static constexpr bool TOVIK = false; // the start menu and the lessons have a variant for it

    // Whoever sets it clears it before it goes. Without one, the player has found and bought nothing.
    const PlayerFacts* player = nullptr;
    // Tables already being read, which the setups below take where they were read from the same text.
    PuzzleTablesInAdvance* inAdvance = nullptr;
    SeededRandom random;
    bool displaydifflag = false; // the last getDisplayWord differed from the plain word

    // A downloaded table that is malformed is logged, and the built-in one read instead. They throw a FatalError,
    // naming the table, when the built-in one is missing or malformed too.
    void setupText();
    void setupKidsText();
    void setupGoData();

    const MainPuzzle& mainPuzzle() const { return main; }
    const PuzzleData& Puzzle(int puzzle) const;
    const PuzzleWord& Word(int puzzle, int wordNum) const;

    char getLetter(int num) const; // 'A' outside the table
    int getNumWords(int puzzle) const { return static_cast<int>(Puzzle(puzzle).words.size()); }
    const std::string& getName(int puzzle) const;
    const std::string& getWord(int puzzle, int wordNum) const { return Word(puzzle, wordNum).text; }
    const std::string& getWordNoSpaces(int puzzle, int wordNum) const { return Word(puzzle, wordNum).letters; }
    std::string getDisplayWord(int puzzle, int wordNum);
    int getCoords(int puzzle, int coord) const; // four to a word: x1, y1, x2, y2
    int GetWordNumInWholePuzzle(int puzzle, int wordNum) const;
    const std::string& getWordInWholePuzzle(int wordNum) const; // "ERROR" past the last section
    int GetGoPuzzleSize(int pnum) const;

    // Secret words, names and trophies belong to the main puzzle: in the other modes they are empty.
    const std::string& getStoryWord(int n) const { return SecretWord(n).text; }
    const std::string& getStoryWordNoSpaces(int n) const { return SecretWord(n).letters; }
    int getStoryCoords(int n, int coord) const;
    const std::string& getNameWord(int n) const; // in every mode
    const std::string& getNameWordNoSpaces(int n) const { return HiddenName(n).letters; }
    int getNameCoords(int n, int coord) const;
    const std::string& getTrophyWord(int n) const { return Trophy(n).word; }
    std::string getTrophyWordNoSpaces(int n) const;
    std::string getTrophyWordToPrint(int n) const;
    const std::string& GetTrophyCollectionName(int n) const { return Trophy(n).collectionname; }

    // The trophy that finding this word wins, or -1 when there is none or the player has it.
    int IsWordATrophyWord(int wnum) const;

    int getTTTime(int puzzle) const;
    int getTokenCost(int puzzle) const { return Price(main.tokenCosts, puzzle); }

    // A reward up to 69 is tokens, 70 is 50 coins, and more is coins.
    int getSectionReward(int puzzle) const { return Price(main.sectionRewards, puzzle); }
    int getQuestReward(int questGroup) const { return Price(main.questRewards, questGroup); }

    // Whether the quest can still be completed from what the player has not found.
    bool checkValidQuest(QuestType qt, int required, std::string_view subtype) const;

    static std::string removespaces(std::string_view word);

private:
    const PlayerFacts& Player() const;
    std::span<const PuzzleData> Puzzles() const;
    const PuzzleWord& SecretWord(int n) const;
    const PuzzleWord& HiddenName(int n) const;
    const TrophyData& Trophy(int n) const;
    int Price(std::span<const int> table, int index) const;

    MainPuzzle main;
    KidsPuzzles kids;
    QuickPuzzles quick;
};

} // namespace qorn
