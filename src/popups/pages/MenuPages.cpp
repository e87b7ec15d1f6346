// The pause menu, which is the root of the menu tree, and the plain pages under it.
#include "popups/pages/ListMenu.h"
#include "popups/pages/Pages.h"
#include "progress/PlayerProgress.h"
#include "puzzle/PlayMode.h"
#include "shell/AndroidQuit.h"
#include "support/AndroidUtils.h"
#include "support/Data.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using enum popupid;

// List and Entry set a button's label and its destination together, so any change for small
// puzzles has to come after them or it would be overwritten. Start draws the first showing and
// Draw the later ones.
class PausePage : public ListMenu {
public:
    PausePage()
    {
        OnClick(ui.iosAchievement, [this] { popup.outlets.onAchievementsViewWanted(); });
    }

private:
    // These numbers are also indices into destinations, which holds ten, so none may go above 9.
    // They start at 5 because List uses the buttons from 0 to 4.
    enum Buttons { More = 5, MoreGames = 6, Settings = 8, MainMenu = 9 };

    void Start() override
    {
        StayOnStack();
        // The Premium edition shows no row for more games, so it does not ask for another try at
        // loading them.
        if (!Player().Premium)
            popup.outlets.onMoreGamesRetryWanted();
        DrawEntries();
    }

    // The Premium edition's menu gains the row for the settings and the main menu only on coming back to it,
    // and the short menu its sticker.
    void Draw() override
    {
        DrawEntries();
        if (Player().Premium) {
            // The settings row goes to RowY(3), which is -166, exactly where List has just put the
            // fourth entry.
            Hide(Button(3));
            DrawSettingsRow();
        } else {
            DrawSaleSticker();
        }
    }

    void DrawEntries()
    {
        Title(Message("pauseMess"));
        if (Player().Premium) {
            List({{"progressMess", PROFILE_MENU},
                  {"audioMess", SETTINGS_AUDIO},
                  {"creditsMess", SETTINGS_CREDITS},
                  {"noticesMess", SETTINGS_NOTICES},
                  {"recordbreakersMess", SETTINGS_RECORD_BREAKERS}});
        } else {
            // Three entries fill rows 0 to 2, leaving rows 3 and 4 for the paired buttons.
            List({{"storeMess", STORE_MENU}, {"progressMess", PROFILE_MENU}, {"dailyrewardsMess", DAILY_REWARDS}});
            DrawSettingsRow();
            DrawMoreRow();
        }

        // Small puzzles get no icons, since those are placed for the full set of rows.
        if (!PlayMode::comp().IsMain())
            ShortenForSmallPuzzles();
        else if (!Player().Premium)
            DrawDecorations();
    }

    void DrawSettingsRow()
    {
        Entry(Settings, {"settingsMess", SETTINGS_AUDIO}, 0.55f).Y(RowY(3));
        Entry(MainMenu, {"mainmenuMess", MAIN_MENU_RETURN}, 0.55f).Y(RowY(3));
    }

    void DrawMoreRow()
    {
        const bool moreGames = popup.outlets.isMoreGamesReady();
        const bool gameServices = AndroidUtils::comp().isAmazonBuild && popup.outlets.areGameServicesAvailable();
        // The two buttons stand at x and -x. They are 175 from the middle when the achievements
        // button needs room between them and 145 without it; a lone More button is centred at 0.
        const float x = gameServices ? 175 : moreGames ? 145 : 0;
        Entry(More, {"moreMess", SETTINGS_MENU}, 0.55f).At(x, RowY(4));
        if (moreGames)
            Entry(MoreGames, {"moregamesMess", MORE_GAMES}, 0.55f).At(-x, RowY(4));
        Show(ui.iosAchievement, gameServices);
    }

    // The Premium edition has no store and no daily rewards to drop, so only its progress entry changes: to the
    // page that kids and quick levels have for progress.
    void ShortenForSmallPuzzles()
    {
        if (Player().Premium) {
            destinations[0] = PROFILE_STATS;
            return;
        }
        // Without the daily rewards the other rows close up, in the middle of the five rows' place.
        constexpr float drop = 60;
        // List has already shown this button, so it must be hidden again. The four rows left then
        // stand at 140, 18, -104 and -226, centred about where the five were.
        Hide(Button(2));
        Edit(Button(0)).Y(RowY(0) - drop);
        Edit(Button(1)).Y(RowY(1) - drop);
        for (NuiButton* button : {Button(Settings), Button(MainMenu)})
            Edit(button).Y(RowY(2) - drop);
        for (NuiButton* button : {Button(More), Button(MoreGames), ui.iosAchievement})
            Edit(button).Y(RowY(3) - drop);
        if (PlayMode::comp().kidsMode)
            destinations[0] = STORE_SPECIALS;
        destinations[1] = PROFILE_STATS;
    }

    void DrawDecorations()
    {
        // Each icon takes the height of the row with its own number, so the icons follow any
        // change to RowY.
        for (int row = 0; row < std::ssize(ui.pauseIcon); ++row)
            Show(ui.pauseIcon[row]).Y(RowY(row));
        DrawSaleSticker();
    }

    void DrawSaleSticker()
    {
        // The height is read from the button itself, because a small puzzle may have moved the
        // first entry from 200 to 140.
        const float y = Button(0)->localPositionY();
        // This is set even when nothing is on sale, so a sale that starts later can still get its
        // sticker.
        stickered = true;
        // When an offer and a sale run together, the offer takes the one sticker.
        if (Player().IsSpecialOfferRunning())
            Sticker(ui.saleLabel[0], Message("specialofferMess")).Y(y);
        else if (Player().IsSaleRunning())
            Sticker(ui.saleLabel[0], Message("saleMess")).Y(y);
    }

    // A sale or an offer may start or end while the menu is up.
    void BonusesChanged() override
    {
        if (!stickered)
            return;
        // The old sticker goes first: when the sale has ended, DrawSaleSticker shows nothing and
        // would leave it standing.
        Hide(ui.saleLabel[0].control);
        DrawSaleSticker();
    }

    // After this, a change in the bonuses cannot put a sticker on some other page.
    void Leave() override { stickered = false; }

    void Press(int button) override
    {
        // The flag is set before the page is pushed, so it already holds when the new page starts.
        if (button == MoreGames && AndroidUtils::comp().isAmazonBuild)
            AndroidQuit::comp().morePressed = true;
        ListMenu::Press(button);
    }

    bool stickered = false; // this drawing has the place for a sale's sticker
};

// Entry records each destination, so the Press inherited from ListMenu is enough here.
class MorePage : public ListMenu {
    void Draw() override
    {
        Title(Message("moreMess"));
        Entry(0, {"creditsMess", SETTINGS_CREDITS});
        Entry(1, {"noticesMess", SETTINGS_NOTICES});
        Entry(2, {"recordbreakersMess", SETTINGS_RECORD_BREAKERS});
    }
};

class CreditsPage : public PopupPage {
    void Draw() override
    {
        Title(Message("creditsMess"));
        Text(1, Message("actualcredits1Mess")).Y(210).Scale(0.65f).Wrap(380);
        Text(2, Message("actualcredits2Mess")).Y(30).Wrap(580);
    }
};

class NoticesPage : public PopupPage {
    enum Buttons { Terms = 1, Privacy = 2 };

    void Draw() override
    {
        Title(Message("noticesMess"));
        Text(1, Message("actualnotices1Mess")).Y(250).Scale(0.37f);
        Button(Terms, Message("PCTermsMess"), 0.5f).Y(-40);
        Button(Privacy, Message("PCPrivacyMess"), 0.5f).Y(-162);
        // If the version cannot be read, the line says "unknown" instead of failing.
        Text(2, fmt::format("Version number: {}", Data::GetVersion().value_or("unknown"))).Y(-270).Scale(0.42f);
    }

    // Anything other than Terms opens the privacy policy, so a third button would need its own
    // test here.
    void Press(int button) override
    {
        if (button == Terms)
            popup.outlets.onTermsWanted();
        else
            popup.outlets.onPrivacyPolicyWanted();
    }
};

class MainMenuReturnPage : public PopupPage {
    enum Buttons { Yes = 1, No = 2 };

    void Draw() override
    {
        Title(Message("mainmenuMess"));
        Text(2, Message("returnmainMess")).Y(200).Wrap(510);
        Button(Yes, Message("yesMess")).Y(-30);
        Button(No, Message("noMess")).Y(-160);
    }

    // Every answer but Yes closes the menu and lets the puzzle clock run again.
    void Press(int button) override
    {
        if (button == Yes)
            popup.ReturnToStartMenu();
        else
            popup.Dismiss(PuzzleClock::Running);
    }
};

} // namespace

void InstallMenuPages(Popup& popup)
{
    popup.Install<PausePage>({MAIN_GAME_PAUSE});
    popup.Install<MorePage>({SETTINGS_MENU});
    popup.Install<CreditsPage>({SETTINGS_CREDITS});
    popup.Install<NoticesPage>({SETTINGS_NOTICES});
    popup.Install<MainMenuReturnPage>({MAIN_MENU_RETURN});
}

} // namespace qorn
