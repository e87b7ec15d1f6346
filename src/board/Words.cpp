/*
 * Builds the list of words to find and shows it in the box under the board. Refresh runs the whole
 * path: entries are collected for the current mode, described as the player may see them, sorted,
 * then laid out on a fixed set of labels. Dress and WidthOf give the same list to the title box
 * preview. Name mode swaps the section's words for names, and Update drives its blinking hint and
 * the bounce of a label.
 */
#include "board/Words.h"

#include "board/Grid.h"
#include "board/Titles.h"
#include "engine/Engine.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Example.h"
#include "shell/Renderers.h"
#include "shell/Sfx.h"
#include "shell/hud/Info.h"
#include "support/AndroidUtils.h"
#include "support/TextHandler.h"
#include "ui/Under.h"

namespace qorn {
namespace {

constexpr float depth = 10;
constexpr float wordFontScale = 0.325f;
constexpr float hintShownSeconds = 0.5f;
constexpr float hintHiddenSeconds = 0.25f;
constexpr float bounceSeconds = 2;

bool IsLocked(const ListedEntry& entry)
{
    if (PlayMode::comp().goMode)
        return false;
    // Entries with a puzzle number belong to one section. The rest have a negative one and are
    // judged by where they lie.
    if (entry.puzzleNum >= 0)
        return Player().IsThisPuzzleLocked(entry.puzzleNum);

    // Secret words and names may cross a border.
    const Placement& place = entry.word->place;
    // One locked section at either end is enough to lock the entry.
    return Player().IsThisPuzzleLocked(MainSet::shape.SectionAt(place.start)) ||
           Player().IsThisPuzzleLocked(MainSet::shape.SectionAt(place.end));
}

ListedWord Describe(const ListedEntry& entry)
{
    if (IsLocked(entry))
        return {entry, Message("mysterytitleMess"), false, true};
    if (entry.puzzleNum < 0)
        return {entry, entry.word->text};

    TextDataCreator& store = TextDataCreator::comp();
    // Called before displaydifflag is read, since the flag is taken from the store and goes with
    // the word just fetched.
    std::string shown = store.getDisplayWord(entry.puzzleNum, entry.wordOrder);
    return {entry, std::move(shown), store.displaydifflag};
}

bool AreMysteriesRevealed()
{
    return !PlayMode::comp().goMode && Player().HaveTheyUsedMysteryRevealOnThisPuzzle(Grid::comp().CurrentSection());
}

Colour ColourOf(const ListedWord& entry)
{
    const Palette& palette = CurrentPalette();
    if (entry.IsSecret())
        return entry.IsFound() ? palette.secretwordinlistfoundcol : palette.secretwordinlistcol;
    return entry.IsFound() ? palette.wordinlistfoundcol : palette.wordinlistcol;
}

// On the map the box lies off the foot of the screen.
float WordsBoxOffset()
{
    // The 800 moves the box and its labels together, as both are placed from this offset.
    return ListOffset() - (PlayMode::comp().kidsMode ? 4.0f : 0) - (Grid::comp().IsHeadingForMap() ? 800.0f : 0);
}

NuiText* CreateLabel(NuiRoot& root, std::string_view text, float scale)
{
    NuiText& label = NuiText::Create("label", Renderers::comp().fontRenderer, {}, text, scale, Colours::black, depth);
    label.SetParent(root);
    label.SetHidden(true);
    return &label;
}

} // namespace

float ListOffset()
{
    if (Player().GetNoAdverts())
        return -50;
    return AndroidUtils::comp().isAmazonBuild ? -23 : 0;
}

bool ListedWord::IsRecorded() const
{
    return IsName() ? Player().hasNameBeenFound(wordnumberinPuzzle) : Player().hasWordBeenFound(wordnumberinPuzzle);
}

bool ListedWord::IsFound() const
{
    const Example& game = Example::comp();
    // In a time trial the section's words count as found only by the trial's own status. Entries
    // without a puzzle number keep using the saved progress.
    return game.InTimeTrial() && puzzleNum >= 0 ? game.tempWordStatus[wordOrder] : IsRecorded();
}

void Words::CreateWordLabels(NuiRoot& root)
{
    wordsBackground =
        Under(root, NuiButton::Create("wordbox", Renderers::comp().mainBlendRenderer, {}, "WordBox_A.png", depth));
    wordsBackground->SetUpTouchOffset(Nui::TouchOffset(-25));
    wordsBackground->SetDownColour({0.8f, 0.8f, 0.8f});
    wordsBackground->SetHidden(true);

    for (NuiText*& label : wordLabel)
        label = CreateLabel(root, "", wordFontScale);
    nameModeHeader = CreateLabel(root, Message("namemodeMess"), wordFontScale);
    nameModeInfo = CreateLabel(root, Message("namemode2Mess"), wordFontScale);
    nameModeInfo2 = CreateLabel(root, Message("namemode3Mess"), 0.45f);
    // Needs the button and the three name mode labels, so it comes after they are made.
    PlaceBox();

    Listen(wordsBackground->onTouchBegan, [this](NuiButton&, const CustomTouch&) { ToggleNameMode(); });
    Listen(Player().onWordFound, [this] { reduceNumfindableWords(); });
}

void Words::Refresh()
{
    // The list comes first, because the labels are laid out from its size and its words.
    getWords();
    updateWordLabels();
}

int Words::getWords()
{
    CollectEntries();
    wordList.clear();
    std::ranges::transform(entries, std::back_inserter(wordList), Describe);
    // Sorted by the text on display, so a word shown in another form is placed by that form.
    SortForDisplay(wordList, &ListedWord::displaywordStr);

    numfindablewords = static_cast<int>(std::ranges::count_if(wordList, &ListedWord::IsFindable));

    // With nothing to find the buttons are locked in either view. They are unlocked only when the
    // board is not heading for the map; with words left on the way to the map they stay as they
    // are.
    if (numfindablewords == 0 || !Grid::comp().IsHeadingForMap())
        Info::comp().topTouchButtonsContainer->SetLockedRecursive(numfindablewords == 0);
    LockRevealIfSpent();
    // The third label is for name mode with an empty list.
    nameModeInfo2->SetHidden(!nameMode || !wordList.empty());
    return numfindablewords;
}

void Words::CollectEntries()
{
    const TextDataCreator& store = TextDataCreator::comp();
    const Grid& grid = Grid::comp();
    // Emptied first, since the List calls are handed the same vector to fill.
    entries.clear();
    if (!PlayMode::comp().IsMain()) {
        // Outside the main puzzle the list is one whole puzzle, not what the window shows.
        ListWholePuzzle(store.Puzzle(grid.CurrentSection()), grid.CurrentSection(), entries);
    } else if (nameMode) {
        ListNames(store.mainPuzzle(), grid.window.Corner(), entries);
    } else {
        ListSectionWords(store.mainPuzzle(), grid.window.Corner(), entries);
        if (!Example::comp().InTimeTrial())
            ListSecretWords(store.mainPuzzle(), grid.window.Corner(), entries);
    }
}

bool Words::getAreThereAnyUnfoundMysteryWords() const
{
    // Asks for saved progress and not IsFound, so finds in a time trial do not use up the
    // mysteries.
    return std::ranges::any_of(wordList,
                               [](const ListedWord& entry) { return entry.displaydiffflag && !entry.IsRecorded(); });
}

void Words::LockRevealIfSpent() const
{
    // This can lock the button but not unlock it, so calling it again is harmless and the
    // unlocking is left to others.
    if (!getAreThereAnyUnfoundMysteryWords() || AreMysteriesRevealed())
        Info::comp().goldengridButton->SetLockedRecursive(true);
}

void Words::PlaceBox()
{
    const float offset = WordsBoxOffset();
    wordsBackground->SetLocalPositionY(offset - 364);
    nameModeHeader->SetLocalPositionY(offset - 305);
    nameModeInfo->SetLocalPositionY(offset - 380);
    nameModeInfo2->SetLocalPositionY(offset - 333);
}

void Words::updateWordLabels()
{
    PlaceBox();
    Titles::comp().SetTitlesHidden(Grid::comp().IsHeadingForMap());

    const WordListLayout layout = LayOutWordList(numWords(), nameMode, WidthOf(), Crowding::Eased);
    const Vec2 offset{0, WordsBoxOffset()};
    for (int i = 0; i < maxWordLabels; ++i) {
        wordLabel[i]->SetHidden(i >= layout.labels);
        wordLabel[i]->SetLocalPosition(layout.positions[i] + offset);
        wordLabel[i]->SetScale(layout.scale);
        // The resting height, which Wobble swings around and returns to. It must be renewed
        // whenever the labels are laid out.
        wordYco[i] = wordLabel[i]->localPositionY();
    }
    colorWordLabels();
}

void Words::colorWordLabels()
{
    // The list may be longer than the set of labels; words past the end get none.
    for (int i = 0; i < std::min(numWords(), maxWordLabels); ++i)
        Dress(*wordLabel[i], i);
    LockRevealIfSpent();
}

void Words::Dress(NuiText& label, int index) const
{
    const ListedWord& entry = wordList.at(index);
    // The saved record counts as well as the trial's status, so a word found earlier is spelled
    // out in a time trial even while its colour says it is not yet found.
    const bool spelledOut = entry.IsRecorded() || entry.IsFound() || AreMysteriesRevealed();
    label.SetText(spelledOut ? entry.wordStr() : entry.displaywordStr);
    label.SetColour(ColourOf(entry));
}

EntryWidth Words::WidthOf() const
{
    return [this](int index, float scale) {
        // Measures the full word even while another form is shown, so the layout still fits once
        // it is spelled out. The function holds this object's pointer and reads the list at the
        // time of the call.
        return NuiText::TextWidth(wordList[index].wordStr(), Renderers::comp().fontRenderer.fontSheet(), scale);
    };
}

void Words::setWordsHidden()
{
    SetNameMode(false);
    for (NuiText* label : wordLabel)
        label->SetHidden(true);
}

void Words::ToggleNameMode()
{
    // Names belong to the main puzzle, and the list must not change during a time trial.
    if (!PlayMode::comp().IsMain() || Example::comp().TTStatus != TimeTrial::None)
        return;
    Sfx::Play("select");
    SetNameMode(!nameMode);
    Refresh();
}

void Words::SetNameMode(bool on)
{
    // Setting the mode it already has does nothing, so the hint's blinking is not restarted.
    if (std::exchange(nameMode, on) == on)
        return;
    nameModeHeader->SetHidden(!on);
    nameModeInfo->SetHidden(!on);
    // Hidden on each change; getWords shows it again if the list of names turns out empty.
    nameModeInfo2->SetHidden(true);
    if (on)
        nameModeInfoCount.Start(hintShownSeconds);
    else
        nameModeInfoCount.Stop();
    Info::comp().UpDateProgressText();
}

void Words::Update()
{
    // Leaving for the map ends name mode, and this comes before the blink so that the hint is not
    // shown again.
    if (nameMode && Grid::comp().IsHeadingForMap())
        SetNameMode(false);
    if (nameMode)
        BlinkNameHint();
    if (bounceLeft > 0)
        Wobble(bounceLeft - Time().deltaTime / bounceSeconds);
}

void Words::BlinkNameHint()
{
    if (nameModeInfoCount.IsDue()) {
        nameModeInfo->SetHidden(!nameModeInfo->hidden());
        // Started again after each flip with the length of the new state: half a second shown, a
        // quarter hidden.
        nameModeInfoCount.Start(nameModeInfo->hidden() ? hintHiddenSeconds : hintShownSeconds);
    }
}

void Words::BounceWord(int index)
{
    if (index < 0 || index >= maxWordLabels)
        return;
    // Brings the label of an unfinished bounce back to rest. It must come before bounceword
    // changes, or that label would stay tilted.
    Wobble(0);
    bounceword = index;
    bounceLeft = 1;
}

// With nothing left, the label is back at rest.
void Words::Wobble(float left)
{
    bounceLeft = std::max(left, 0.0f);
    // As bounceLeft runs from 1 to 0 in two seconds, the label makes two full tilts of up to 10
    // degrees and four rises and falls of up to 8 units. At 0.0625 the phase is 22.5 degrees, so
    // the height term is sin 90 and the label stands 8 above its rest.
    const float phase = Radians(360 * bounceLeft);
    wordLabel[bounceword]->SetLocalRotation(10 * std::sin(2 * phase));
    wordLabel[bounceword]->SetLocalPositionY(wordYco[bounceword] + 8 * std::sin(4 * phase));
}

} // namespace qorn
