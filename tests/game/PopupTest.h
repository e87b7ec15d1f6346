// The fixture for the overlay and its pages: the whole game, on the main puzzle's screen, with nothing showing.
#pragma once

#include "drive/Controls.h"
#include "game/GameTest.h"
#include "popups/Popup.h"
#include "popups/PopupControls.h"
#include "progress/PlayerProgress.h"
#include "shell/FrontEnd.h"
#include "support/TextHandler.h"
#include "ui/Inspection.h"

#include <gmock/gmock.h>

namespace qorn {

class PopupTest : public GameTest {
protected:
    void SetUp() override { StartPlaying(); }

    // On the board, with no lessons and no popup showing.
    void StartPlaying()
    {
        driver.Start();
        ASSERT_TRUE(driver.WaitUntil([] { return FrontEnd::instance() && FrontEnd::comp().mainMenuButton; }, 20));
        driver.Wait(2);
        Player().Sethintson(false);
        PressControl(driver, FrontEnd::comp().mainMenuButton->id(), 1);
        driver.Wait(3);
        ASSERT_TRUE(LeaveAll());
    }

    static Popup& popup() { return Popup::comp(); }

    // A kind that is only ever a page is shown over the pause menu.
    void Visit(popupid kind)
    {
        const bool page = PopupKind::Of(kind).shownAs == PopupKind::ShownAs::Page;
        popup().Open(page ? popupid::MAIN_GAME_PAUSE : kind, page);
        driver.Step();
        if (page)
            popup().Push(kind);
        driver.Step(2);
    }

    // Taps the text, and so the button that it labels.
    void TapText(std::string_view text)
    {
        const std::vector<VisibleText> texts = VisibleTexts();
        const auto found = std::ranges::find(texts.rbegin(), texts.rend(), text, &VisibleText::text);
        ASSERT_NE(found, texts.rend()) << text << " is not showing";
        driver.Tap(found->pixels.Centre());
        driver.Step(2);
    }

    void Tap(std::string_view messageKey) { TapText(Message(messageKey)); }

    void Press(std::string_view id, int nth = 1)
    {
        PressControl(driver, id, nth);
        driver.Step(2);
    }

    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (VisibleText& visible : VisibleTexts())
            texts.push_back(std::move(visible.text));
        return texts;
    }

    // As a player would: by the close button, else by the first button, else by waiting.
    bool LeaveAll()
    {
        for (int attempt = 0; attempt < 60 && !popup().IsIdle(); ++attempt) {
            const bool closes = PopupKind::Of(popup().popupID).closeRule != PopupKind::CloseRule::Ignore;
            if (closes && FindControl("popupxbutton", 1))
                Press("popupxbutton");
            else if (FindControl("popupbutton", 1))
                Press("popupbutton");
            else
                driver.Wait(0.5);
        }
        return popup().IsIdle();
    }
};

} // namespace qorn
