// News of a find on the board: a trophy word, a secret word, the last word of a section, or the last of its kind.
#include "ads/analytics/AnalyticsEvents.h"
#include "ads/networks/TJManager.h"
#include "board/Grid.h"
#include "board/Titles.h"
#include "engine/Engine.h"
#include "popups/PopupPage.h"
#include "popups/pages/Pages.h"
#include "popups/pages/TrophyDisplay.h"
#include "progress/Calendar.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "services/sharing/FacebookQorn.h"
#include "shell/FrontEnd.h"
#include "shell/Sfx.h"
#include "support/AndroidUtils.h"
#include "support/ConfigHandler.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using enum popupid;
using enum flurryEvent;

class TrophyFoundPage : public PopupPage {
    void Draw() override
    {
        Report(FE_TROPHY_FOUND);
        Sfx::Play("fanfare2");
        const int trophy = Player().LastTrophyFound;
        // Integer division gives the set, counted from 0: if a set held 8, trophy 17 would lie in
        // set 2. It is stored at drawing, so it is in place before Press pushes the trophy pages.
        popup.whichTrophySet = trophy / PopupControls::trophiesPerSet;

        Title(Message("trophywordfoundMess"), 0.7f);
        ShowTrophy(ui, trophy, {0, 110});
        Text(2, TextDataCreator::comp().getTrophyWordToPrint(trophy)).Y(-30).Scale(0.8f).Fit(590);
        Continue(-250);
    }

    void Press(int) override
    {
        // The order matters: the single trophy is pushed last and so lies above the list, which is
        // then the page beneath it.
        popup.Push(PROFILE_TROPHIES);
        popup.Push(SHOW_TROPHY);
        seeIfSetSpecialBackgroundFlag();
    }
};

// The word comes from the player's record at the moment of drawing, so LastWordFound must be set
// before this page is shown.
class SecretWordFoundPage : public PopupPage {
    void Draw() override
    {
        Sfx::Play("fanfare2");
        Title(Message("secretwordfoundMess"), 0.7f);
        Text(2, Quoted(Player().LastWordFound)).Y(120).Scale(1).Fit(590);
        Continue(-250);
        Report(FE_SECRET_WORD_FOUND);
    }

    void Press(int) override { popup.Push(PROFILE_SECRETMESSAGE); }
};

// One page serves the main, kids and quick puzzles. Draw does what they share and then branches on
// the current set, and Press branches on it again to choose where Continue leads.
class SectionBeatenPage : public PopupPage {
    void Draw() override
    {
        const PuzzleSet set = PlayMode::comp().Current();
        // Quick levels are taken from the grid, the other sets from the last themed puzzle
        // completed. That number may be negative, which ShowIllustration allows for.
        const int section =
            set == PuzzleSet::Quick ? Grid::comp().CurrentSection() : Player().LastThemedPuzzleCompleted;
        Report(set == PuzzleSet::Quick ? FE_GO_SECTION_COMPLETE : FE_SECTION_COMPLETE);
        TellOfferwall();
        FacebookQorn::comp().facebookposttype = PostKind::SolvedSection;
        Sfx::Play("fanfare2");

        Hide(ui.xButton);
        Title(Quoted(TextDataCreator::comp().getName(section)), 0.7f);
        Continue(-300);
        switch (set) {
        case PuzzleSet::Main: return DrawSection(section);
        case PuzzleSet::Kids: return DrawKidsPuzzle(section);
        case PuzzleSet::Quick: return DrawQuickLevel(section);
        }
    }

    // Reports the first and the second completed section, and no later one. Amazon builds and
    // players without the offerwall are passed over.
    static void TellOfferwall()
    {
        constexpr std::array actions{"GOOGLE_TJ_COMPLETE_A_THEMED_SECTION", "GOOGLE_TJ_COMPLETE_2_THEMED_SECTIONS"};
        const int completed = Player().GetNumberOfSectionsCompleted();
        // The test for 1 or 2 also guards the lookup, as completed - 1 must be index 0 or 1.
        if (Player().TapjoyOn && !AndroidUtils::comp().isAmazonBuild && (completed == 1 || completed == 2))
            TJManager::system().ActionComplete(std::string(ConfigString(actions[completed - 1])));
    }

    // The picture is no control of the overlay's, so its height is the screen's. A page opened with no section
    // finished yet has none to show.
    static void ShowIllustration(int section, std::string (&name)(int), float side, float y)
    {
        // This has to come before name(section), which would otherwise be called with a negative
        // number. Hiding also removes a picture left from an earlier page.
        if (section < 0) {
            Titles::comp().HideIllustration();
            return;
        }
        Titles::comp().ChangePuzzleIllustrationTexture(name(section));
        KestruneSprite& picture = *Titles::comp().fullpicsprite;
        picture.size = {side, side};
        picture.Object().localPosition = {0, y};
        // The mesh is rebuilt last, once the new size is in place.
        picture.UpdateMesh();
    }

    void DrawSection(int section)
    {
        Text(2, Message("themedsectionbeatenMess")).Y(256).Scale(0.6f);
        Text(3, Message("inatimeofMess") + " " + Player().getTimeString(section)).Y(196).Scale(0.45f);
        ShowIllustration(section, MainPictureName, 224, 66);
        // The target time is mentioned only for a difficulty above 0; otherwise text 4 is left
        // alone.
        if (Player().difficulty <= 0)
            return;

        const int target = TextDataCreator::comp().getTTTime(section);
        // A time equal to the target counts as making it. With a target of 300, a result of 300
        // gets the praise and 301 the other message.
        const bool missed = Player().getPuzzleTime(section) > target;
        Text(4, fmt::format("{} {} {}", Message(missed ? "sectionsuperstar3Mess" : "sectionsuperstar4Mess"),
                            Calendar::ClockText(target),
                            Message(missed ? "sectionsuperstar3bMess" : "sectionsuperstar4bMess")))
            .Scale(0.45f)
            .Spacing(0.95f)
            .Middle(-172);
    }

    void DrawKidsPuzzle(int puzzle)
    {
        constexpr int puzzlesPerRank = 5;
        constexpr int wordsInAll = 1000;
        const int completed = Player().GetNumberOfSectionsCompleted();

        Text(2, Message("themedsectionbeatenMess")).Y(264);
        ShowIllustration(puzzle, KidsPictureName, 192, 160);
        // Integer division gives one rank for every five puzzles: 4 completed is level 0, 5 is
        // level 1 and 12 is level 2.
        StatusLevel(completed / puzzlesPerRank).Y(-62);
        Statistic(0, Message("wordsfoundMess"), fmt::format("{}/{}", Player().GetNumberOfWordsFound(), wordsInAll));
        Statistic(1, Message("puzzlescompletedMess"), fmt::format("{}/{}", completed, KidsSet::sections));
        PlaceStatistic(0, -136);
        PlaceStatistic(1, -181);
    }

    // Levels count from 0, so level + 1 is both the number completed and the index of the next
    // level. After level 3 the page names level 4 and says that 4 are done.
    void DrawQuickLevel(int level)
    {
        Show(ui.goCompleteStar.control);
        Text(4, Quoted(TextDataCreator::comp().getName(level + 1))).Y(-134).Scale(0.575f).Fit(590);
        Text(2, fmt::format("{}{}/{}", Message("gosectionscompletedMess"), level + 1, QuickSet::levels))
            .Y(-194)
            .Scale(0.42f);
    }

    // The star drops into place, and its two bursts of light sway.
    void Wait() override
    {
        const PopupControls::Star& star = ui.goCompleteStar;
        // Only DrawQuickLevel shows the star, so for the other sets there is nothing to animate.
        if (star.control->hidden())
            return;
        // The drop takes a third of a second. The scale falls from 1 to two thirds: at 0.1 seconds
        // landed is 0.3 and the scale 0.9. The cap then holds it there.
        const float landed = std::min(3 * PageSeconds(), 1.f);
        star.control->SetScale(1 - landed / 3);
        star.shine[0]->SetLocalRotation(star.shine[0]->localRotation() + 0.15f * Wave(1));
        // This burst has a slightly different speed and a wider sway than the first, so the two
        // drift out of step.
        star.shine[1]->SetLocalRotation(star.shine[1]->localRotation() + 0.23f * Wave(1.23));
    }

    void Press(int) override
    {
        switch (PlayMode::comp().Current()) {
        // Only the main puzzles go on to a chest. The kids' branch asks for the map before it
        // closes the page.
        case PuzzleSet::Main: popup.Push(SHOW_SECTION_REWARD); return;
        case PuzzleSet::Kids: popup.backToMapModeFlag = true; return Close(PuzzleClock::Running);
        case PuzzleSet::Quick: return GoOnToNextLevel();
        }
    }

    void GoOnToNextLevel()
    {
        Grid& grid = Grid::comp();
        // Sections count from 0, so the last one is levels - 1. From there no next puzzle is
        // started and the start menu opens instead.
        if (grid.CurrentSection() + 1 >= QuickSet::levels)
            return popup.ReturnToStartMenu();
        grid.DealWithGoInterstitials();
        Close(PuzzleClock::Running);
        // The count is raised before the next puzzle is started, so the new game begins with the
        // higher figure.
        ++grid.validGrids[0];
        FrontEnd::comp().GotoGoPuzzleFromMenu();
    }

    // The illustration does not belong to the overlay, so it would stay on the screen after the
    // page had gone.
    void Leave() override { Titles::comp().HideIllustration(); }
};

// What is left to find, once everything of that kind has been.
std::string_view getNextToCompletemess(popupid kind)
{
    // The kind just completed is passed over, and the rest are tried in a fixed order: ordinary
    // words, then secret words, then names. After the last secret word, missing ordinary words are
    // therefore named before missing names.
    if (kind != ALL_STANDARD_WORDS_FOUND && !Player().allStandardWordsFound())
        return Message("findallthewordsMess");
    if (kind != ALL_SECRET_WORDS_FOUND && !Player().allSecretWordsFound())
        return Message("findallthesecretwordsMess");
    if (kind != ALL_NAMES_FOUND && !Player().allNamesFound())
        return Message("findallthesponsornamesMess");
    // Nothing is left in the other kinds, so the second text on the page is empty.
    return {};
}

// The installed copies differ only in their praise; what else changes is read from Kind.
class AllFoundPage : public PopupPage {
public:
    explicit AllFoundPage(std::string_view praiseKey) : praiseKey(praiseKey) {}

private:
    void Draw() override
    {
        const bool finished = Kind() == EVERYTHING_FOUND;
        Title(Message("congratulationsMess"));
        // The praise moves up to 140 when a second text follows it, and sits near the middle when
        // it stands alone.
        Text(2, Message(praiseKey)).Scale(0.6f).Middle(finished ? 30 : 140);
        if (!finished)
            Text(3, getNextToCompletemess(Kind())).Middle(-70);
        Continue(-290);
    }

    void Press(int) override
    {
        // The puzzle clock starts again only while there is still something to find.
        popup.Dismiss(Kind() == EVERYTHING_FOUND ? PuzzleClock::Stopped : PuzzleClock::Running);
    }

    // This is a view and not a copy. The keys passed in at installation are literals, which last
    // as long as the program.
    std::string_view praiseKey;
};

} // namespace

void InstallFindPages(Popup& popup)
{
    popup.Install<TrophyFoundPage>({TROPHY_WORD_FOUND});
    popup.Install<SecretWordFoundPage>({SECRET_WORD_FOUND});
    popup.Install<SectionBeatenPage>({THEMED_SECTION_BEATEN});
    popup.Install<AllFoundPage>({ALL_NAMES_FOUND}, "allnamesfoundMess");
    popup.Install<AllFoundPage>({ALL_SECRET_WORDS_FOUND}, "allsecretwordsfoundMess");
    popup.Install<AllFoundPage>({ALL_STANDARD_WORDS_FOUND}, "allstandardwordsfoundMess");
    popup.Install<AllFoundPage>({EVERYTHING_FOUND}, "everythingfoundfoundMess");
}

} // namespace qorn
