// The play times, and the time trial: its offer, the kids' gentler form of that, and its two endings.
#include "ads/analytics/AnalyticsEvents.h"
#include "board/Grid.h"
#include "popups/PopupPage.h"
#include "popups/pages/Pages.h"
#include "progress/Calendar.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Example.h"
#include "shell/Sfx.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using enum popupid;
using enum flurryEvent;

int Section()
{
    return Grid::comp().CurrentSection();
}

const std::string& NameOf(int section)
{
    return TextDataCreator::comp().getName(section);
}

int TargetOf(int section)
{
    return TextDataCreator::comp().getTTTime(section);
}

// Row 0 is the overall time, row 2 the heading for the sections, and the sections follow from
// firstSectionRow on.
class TimesPage : public PopupPage {
    void Draw() override
    {
        Report(FE_TIME_BUTTON_PRESSED);
        Title(Message("timeMess"));
        Statistic(0, Message("overalltimeMess"), Player().getTimeString(), PopupColours::ink);
        PlaceStatistic(0, 220);
        // A heading only, so its value is empty.
        Statistic(2, Message("sectiontimesMess"), "", PopupColours::ink);
        PlaceStatistic(2, 135);

        const Grid& grid = Grid::comp();
        int place = 0;
        // When heading for the map only the first grid counts, so validGrids must not be empty
        // then. Entries without a section are skipped and do not use up a place, so the list has
        // no gaps.
        for (const int section : std::span(grid.validGrids).first(grid.IsHeadingForMap() ? 1 : grid.validGrids.size()))
            if (section != Grid::noSection)
                DrawSection(place++, section);
    }

    void DrawSection(int place, int section)
    {
        // Indexed by the status of the section's puzzle, so the order must follow that enum, and a
        // new status needs a colour here.
        constexpr std::array statusColours{PopupColours::statistic, Colour{0.62f, 0.34f, 0}, PopupColours::done};
        // Difficulty 0 has no target times. Without the extra line for them the rows stand closer:
        // place 2 is at 75 - 100 = -25, instead of 75 - 190 = -115.
        const bool hasTargets = Player().difficulty != 0;
        const int row = PopupControls::firstSectionRow + place;
        Statistic(row, NameOf(section), Player().getTimeString(section),
                  statusColours[static_cast<std::size_t>(Player().GetStatusOfThisPuzzle(section))]);
        PlaceStatistic(row, 75 - (hasTargets ? 95 : 50) * static_cast<float>(place));
        if (!hasTargets)
            return;

        // The at() call throws if more sections are listed than there are target controls.
        const PopupControls::TargetTime& target = ui.targetTime.at(place);
        Show(target.label);
        Show(target.data).Says(Calendar::ClockText(TargetOf(section)));
        // The badge needs a completed section and a time strictly below the target: against a
        // target of 120, a time of 119 earns it and 120 does not.
        Show(target.badge, Player().IsSectionComplete(section) && Player().getPuzzleTime(section) < TargetOf(section));
    }
};

// Offers a finished section again against the clock. The price is shown by Terms and taken by
// Press, and both read costpertimedchallenge and let Premium players off.
class TrialOfferPage : public PopupPage {
    void Draw() override
    {
        Title(Message("timechallengecapsMess"));
        Text(2, fmt::format("{} {} {} {}{}", Message("ttcompletedMess"), Quoted(NameOf(Section())),
                            Message("ttinatimeofMess"), Player().getTimeString(Section()), Message("ttextraMess")))
            .Middle(160);
        Text(3, fmt::format("{} {}.", Terms(), Calendar::ClockText(TargetOf(Section())))).Middle(-30);
        Button(0, Message("timechallengeMess")).Y(-230);
    }

    static std::string Terms()
    {
        if (Player().Premium)
            return Message("ttextra2cMess");
        const int cost = Player().costpertimedchallenge;
        // A cost of 1 takes the singular word; any other cost takes the plural.
        return fmt::format("{} {} {} {}", Message("ttextra2aMess"), cost,
                           Message(cost == 1 ? "lowertokenMess" : "lowertokensMess"), Message("ttextra2bMess"));
    }

    void Press(int) override
    {
        PlayerProgress& player = Player();
        // Having exactly the cost is enough: 2 tokens at a cost of 2 pass and leave 0. With too
        // few, the player is sent to another page, and nothing is reported, started or paid.
        if (!player.Premium && player.Tokens < player.costpertimedchallenge) {
            popup.Push(NOT_ENOUGH_TOKENS);
            return;
        }
        Report(FE_TT_ATTEMPTED);
        popup.Dismiss(PuzzleClock::Stopped);
        // Only records that a trial is wanted; this page does not start the clock itself.
        Example::comp().TTStatus = TimeTrial::Requested;
        // The check above has already made sure that this cannot go below zero.
        if (!player.Premium)
            player.SetTokens(player.Tokens - player.costpertimedchallenge);
    }
};

// Asks for the same trial as TrialOfferPage, but with no cost, no check of tokens and no report.
// The other button just shows the finished puzzle.
class KidsReplayPage : public PopupPage {
    enum Buttons { PlayAgain, LookAtAnswers };

    void Draw() override
    {
        Title(Message("playagainMess"));
        Text(2, Message("alreadycompletedMess") + " " + Quoted(NameOf(Section()))).Middle(180);
        Text(3, Message("wanttoplayagainMess")).Middle(40);
        Button(PlayAgain, Message("playagainMess")).Y(-130);
        Button(LookAtAnswers, Message("lookatanswersMess")).Y(-260);
    }

    void Press(int button) override
    {
        if (button == PlayAgain) {
            popup.Dismiss(PuzzleClock::Stopped);
            Example::comp().TTStatus = TimeTrial::Requested;
        } else {
            // No trial is requested here, so TTStatus is left alone and the grid is switched to
            // the puzzle.
            Close(PuzzleClock::Running);
            Grid::comp().SetPuzzleMode();
        }
    }
};

// Serves both endings; Kind() tells which of the two the popup was opened for.
class TrialEndPage : public PopupPage {
    void Draw() override
    {
        if (Kind() == PUZZLE_TIME_TRIAL_WON)
            DrawWon();
        else
            DrawLost();
        // With the x button gone, Continue is the way on, and its press takes the player back to
        // the map.
        Hide(ui.xButton);
        Continue(-290);
    }

    void DrawWon()
    {
        Sfx::Play("fanfare1");
        Title(Message("sectionsuperstarMess"));
        Show(ui.goCompleteStar.control).Y(105).Scale(0.6f);
        // The star has a heading and a next-up part of its own, which this page does not use
        // because it sets its own title and text.
        Hide(ui.goCompleteStar.heading, ui.goCompleteStar.nextUp);
        // Kids are told that they finished the section, but not their time, and their win is not
        // reported.
        if (PlayMode::comp().kidsMode) {
            Text(2, Message("ttcompletedMess") + " " + Quoted(NameOf(Section())));
        } else {
            Text(2, fmt::format("{} {}.", Message("sectionsuperstar2Mess"), Player().getTimeString(Section())));
            Report(FE_TT_WON);
        }
        // Applied after the branch, so both wordings get the same size and place.
        Edit(Text(2)).Scale(0.55f).Middle(-140);
    }

    void DrawLost()
    {
        Title(Message("outoftimeMess"));
        Text(2, Message("outoftime2Mess")).Scale(0.6f).Middle(40);
        Report(FE_TT_LOST);
    }

    void Press(int) override
    {
        popup.DismissNow(PuzzleClock::Stopped);
        Grid::comp().SetMapMode();
    }
};

} // namespace

void InstallTimePages(Popup& popup)
{
    popup.Install<TimesPage>({TIME_INFO});
    popup.Install<TrialOfferPage>({PUZZLE_TIME_TRIAL});
    popup.Install<KidsReplayPage>({KIDS_REPLAY_PUZZLE});
    popup.Install<TrialEndPage>({PUZZLE_TIME_TRIAL_WON, PUZZLE_TIME_TRIAL_LOST});
}

} // namespace qorn
