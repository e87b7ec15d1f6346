// The words to look for in the board's window, and the box under the board that lists them. In name mode, which a
// touch on the box switches, they are the hidden names.
#pragma once

#include "engine/Timers.h"
#include "puzzle/WordLayout.h"
#include "puzzle/WordListing.h"
#include "ui/Controls.h"

namespace qorn {

// `place` holds the window cells of its first and last letters.
struct ListedWord : ListedEntry {
    std::string displaywordStr;   // what the list shows until it is found
    bool displaydiffflag = false; // that hides some of its letters
    bool locked = false;          // it lies in a locked section: it cannot be read, found or hinted

    const std::string& wordStr() const { return locked ? displaywordStr : word->text; }
    std::string_view wordStrNoSpaces() const { return locked ? std::string_view() : word->letters; }
    bool IsSecret() const { return puzzleNum == secretWord; }
    bool IsName() const { return puzzleNum == hiddenName; }

    // By the player's record.
    bool IsRecorded() const;

    // As the list shows it: during a time trial, by the trial.
    bool IsFound() const;
    bool IsFindable() const { return !locked && !IsFound(); }
};

class Words : public Component, public Single<Words> {
public:
    void CreateWordLabels(NuiRoot& root);

    // Lists the words in the window afresh, and tells how many are still to find.
    int getWords();
    void updateWordLabels(); // lays them out, then colours them
    void colorWordLabels();  // renews their texts too
    void Refresh();          // getWords, then updateWordLabels
    void setWordsHidden();

    // Writes entry `index` on a label, in its colour.
    void Dress(NuiText& label, int index) const;
    EntryWidth WidthOf() const;

    int numWords() const { return static_cast<int>(wordList.size()); }
    bool getAreThereAnyUnfoundMysteryWords() const;
    void reduceNumfindableWords() { --numfindablewords; }

    // Shakes the label of that entry for two seconds.
    void BounceWord(int index);

    std::vector<ListedWord> wordList; // in the order shown
    int numfindablewords = 0;
    bool nameMode = false;
    NuiButton* wordsBackground = nullptr;

protected:
    void Update() override;

private:
    void CollectEntries();
    void LockRevealIfSpent() const;
    void PlaceBox();
    void ToggleNameMode();
    void SetNameMode(bool on);
    void BlinkNameHint();
    void Wobble(float left);

    std::vector<ListedEntry> entries; // kept for its memory
    std::array<NuiText*, maxWordLabels> wordLabel{};
    std::array<float, maxWordLabels> wordYco{};

    NuiText* nameModeHeader = nullptr;
    NuiText* nameModeInfo = nullptr;  // the way back, blinking
    NuiText* nameModeInfo2 = nullptr; // when no name is in view
    Countdown nameModeInfoCount;      // until it blinks

    int bounceword = 0;
    float bounceLeft = 0; // from 1
};

// How far the word box and the titles move down when no advert needs the foot of the screen.
float ListOffset();

} // namespace qorn
