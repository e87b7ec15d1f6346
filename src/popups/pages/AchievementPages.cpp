// The news of a won achievement, and the list of all ten.
#include "ads/analytics/AnalyticsEvents.h"
#include "popups/PopupPage.h"
#include "popups/pages/Pages.h"
#include "progress/Achievements.h"
#include "shell/Sfx.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using enum popupid;

// Serves five kinds with one layout; what it tells comes from popup.currentAchievement, which has
// to be set before the page starts. It draws in Start and does not put itself on the page stack.
class AchievementWonPage : public PopupPage {
    void Start() override
    {
        Achievements& achievements = Achievements::comp();
        const AchievementData& won = achievements.achievements.at(popup.currentAchievement);

        AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent::FE_ACHIEVEMENT_COMPLETED);
        Sfx::Play("fanfare2");
        Show(ui.specialbackground);
        Title(Message("achievementMess"));
        Edit(ui.goCompleteStar.control).Y(135).Scale(0.55f)->SetHidden(false);
        Text(2, Message(won.title)).Y(5).Scale(0.8f).Fit(590);
        Text(3, Message(won.task2)).Y(-85);
        Continue(-270);

        // currentAchievement is a row of the achievements table, while the platform ids and
        // percentages go by the index from IndexOfRow. The two numbers must not be exchanged.
        const int index = achievements.IndexOfRow(popup.currentAchievement);
        popup.outlets.onAchievementWon(Achievements::platformIds.at(index),
                                       achievements.getAchievementPerCent()[index]);
    }

    void Press(int) override { popup.Push(PROFILE_ACHIEVEMENTS); }
};

class AchievementsPage : public PopupPage {
    static constexpr int rowsPerPage = 5;

    struct Look {
        PopupControls::Achievement::Picture picture;
        Colour title;
        Colour task;
    };
    static constexpr Look wonLook{PopupControls::Achievement::Won, Colours::white, {0.55f, 0.28f, 0.03f}};
    static constexpr Look openLook{PopupControls::Achievement::NotWon, {0.23f, 0.78f, 1}, {0.75f, 0.91f, 0.97f}};

    // Fills the rows of both pages at once, and leaves it to ShowPage to choose which are seen.
    // Turning a page therefore rebuilds no row text.
    void Draw() override
    {
        AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent::FE_ACHIEVEMENTS_PAGE_SELECTED);
        Title(Message("achievementsMess"));
        Achievements& achievements = Achievements::comp();
        const auto& perCent = achievements.getAchievementPerCent();
        for (int i = 0; i < Achievements::count; ++i) {
            const PopupControls::Achievement& row = ui.achievements[i];
            const AchievementData& data = achievements.At(i);
            const Look& look = achievements.IsWon(i) ? wonLook : openLook;
            Edit(row.trophyPic).Picture(look.picture);
            Edit(row.textTitle).Says(fmt::format("{} ({}%)", Message(data.title), perCent[i])).Tint(look.title);
            Edit(row.textTask).Says(Message(data.task1)).Tint(look.task).Fit(600).Middle(-18);
        }
        ShowPage(1);
    }

    // The direction alone names the page, which holds only while there are two; a third would need
    // the current page remembered.
    void TurnPage(int step) override { ShowPage(step < 0 ? 1 : 2); }

    void ShowPage(int page)
    {
        // With five rows to a page, row 4 gives 4 / 5 + 1 = 1 and row 5 gives 2.
        for (int i = 0; i < Achievements::count; ++i)
            Show(ui.achievements[i].trophyPic, i / rowsPerPage + 1 == page);
        // Whole division, 10 / 5 = 2, so the number of achievements has to stay a multiple of
        // rowsPerPage for the last rows to be reachable.
        PageArrows(page, Achievements::count / rowsPerPage);
    }
};

} // namespace

void InstallAchievementPages(Popup& popup)
{
    popup.Install<AchievementWonPage>({ACHIEVEMENT_SPECIFIC_WORD_FOUND, ACHIEVEMENT_SPECIFIC_WORDS_FOUND,
                                       ACHIEVEMENT_X_WORDS_FOUND, ACHIEVEMENT_X_SECTIONS_FOUND,
                                       ACHIEVEMENT_X_SECRETS_FOUND});
    popup.Install<AchievementsPage>({PROFILE_ACHIEVEMENTS});
}

} // namespace qorn
