// What one kind of popup, or a few alike, looks like and does. A page overrides the hooks that it needs:
//
//     class GreetingPage : public PopupPage {
//         void Draw() override
//         {
//             Title(Message("helloMess"));
//             Text(1, Message("welcomeMess")).Y(200).Scale(0.6f);
//             Button(0, Message("okMess")).Y(-250);
//         }
//         void Press(int) override { popup.Dismiss(PuzzleClock::Running); }
//     };
//     popup.Install<GreetingPage>({popupid::GREETING});
//
// Before a drawing the overlay has switched the game's controls off, shown its frame, reset every control, set
// `popupID` and begun WAITING_FOR_INPUT. The back button shows if a page lies below. A drawing may undo any of that.
// A page is made after the controls, so its constructor can bind those that only it uses.
#pragma once

#include "popups/Placed.h"
#include "popups/Popup.h"
#include "popups/PopupControls.h"
#include "support/TextHandler.h"

namespace qorn {

enum class flurryEvent;

class PopupPage {
public:
    virtual ~PopupPage() = default;

    // Whether a kind that waited in the queue is still true. One that is not leaves the queue unseen.
    virtual bool IsStillNews(popupid /*kind*/) const { return true; }

    // The kind was queued or opened. The page stack is empty; a menu pushes itself here.
    virtual void Start() { Draw(); }

    // The kind has come to the top of the page stack.
    virtual void Draw() {}

    // Each frame after a drawing. Build no strings here unless something has changed.
    virtual void Wait() {}

    // A sale or special offer has started or ended, or changed its percentages, while this page was on show.
    virtual void BonusesChanged() {}

    // A numbered button, the yes or no button, and a page arrow (-1 or 1).
    virtual void Press(int /*button*/) {}
    virtual void Answer(bool /*yes*/) {}
    virtual void TurnPage(int /*step*/) {}

    // Once for each drawing, when the page goes for whatever reason: another page, or a dismissal.
    virtual void Leave() {}

    // Every installed page hears this once the overlay has closed, whichever was showing. It may queue popups.
    virtual void Dismissed() {}

    // What the numbered button being pressed will sound like. Press may change it.
    std::string_view pressSound;

protected:
    PopupPage() : popup(Popup::comp()), ui(popup.Controls()) {}

    popupid Kind() const { return popup.popupID; }

    // For a constructor: the action runs at each click of the button while this page is listening.
    void OnClick(NuiButton* button, std::function<void()> action);

    // Each of these shows a control. Titles, labels and captions are centred, and shrink to fit.
    Placed<NuiText> Title(std::string_view text, float scale = 0.85f);
    Placed<NuiFlowingText> Text(int number, std::string_view text); // 1 to 8; dark, at scale 0.5, 590 wide
    Placed<NuiButton> Button(int number, std::string_view label, float labelScale = 0.75f);
    Placed<NuiButton> Button(int number, std::string_view label, std::string_view secondLine);
    Placed<NuiButton> Button(const PopupControls::SmallButton& button, std::string_view caption);
    Placed<NuiButton> Continue(float y); // button 0
    Placed<NuiMultiPicture> Sticker(const PopupControls::Sticker& sticker, std::string_view caption);
    Placed<NuiPicture> StatusLevel(int level); // the panel that names the player's rank
    void Statistic(int row, std::string_view label, std::string_view value, Colour colour = PopupColours::statistic);
    void PlaceStatistic(int row, float y);
    void Notice(std::string_view text);                                                 // text 1, alone on its page
    void OwnedRow(int button, std::string_view name, std::string_view detail, float y); // ticked, and not to be pressed

    // These use text 2, at the foot of the page.
    void PageArrows(int page, int pageCount);
    void AskToPay(std::string_view questionKey, int coins); // with the yes and no buttons
    void HideQuestion();

    // The same controls, to change or hide them later.
    NuiFlowingText* Text(int number) const { return ui.popuptext.at(number - 1); }
    NuiButton* Button(int number) const { return ui.popupButton.at(number).control; }

    // The popup's timer, in seconds.
    float PageSeconds() const { return static_cast<float>(popup.popupTimer.Seconds()); }

    // From 0 at that moment of the popup's timer to 1 half a second later.
    float FadeIn(float from) const;

    // Something changes at that moment of the popup's timer, which a resting game must not sleep through.
    void ComesAt(float moment) const;

    // Whether the popup's timer has passed that moment; until it has, the moment is waited for.
    bool HasPassed(float moment) const;

    // The alpha of a highlighted control: a triangle wave over the popup's timer.
    float Flash() const;

    // The sine of the game's time, at so many radians a second.
    static float Wave(double rate);

    // Its upper half: it stands at nought while the sine is below, and the page waits for it to rise again.
    float HalfWave(double rate) const;

    // Shows the Continue button from that moment on, fading it in. For Wait.
    void FadeInContinue(float from, float y);

    // Puts the kind being started on the page stack, so that Back can return to it. For Start.
    void StayOnStack();

    // Dismisses the popup with the close button's sound, in place of the usual one. For Press.
    void Close(PuzzleClock clock);

    // True when the player has that many coins. Otherwise it goes to the page that offers more.
    bool CanAfford(int coins);

    static std::string Coins(int amount);  // "50 Coins"
    static std::string Cost(int coins);    // "Cost: 50 Coins"
    static std::string Tokens(int amount); // "1 Token", "2 Tokens"
    static std::string Quoted(std::string_view name);

    static void Report(flurryEvent event); // to analytics

    Popup& popup;
    PopupControls& ui;
};

} // namespace qorn
