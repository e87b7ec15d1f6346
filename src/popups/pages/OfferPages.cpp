// The pages that lead to the store: a balance that falls short, a locked section, the coin doubler's advert, and the
// news of a sale or a special offer.
#include "ads/analytics/AnalyticsEvents.h"
#include "board/Grid.h"
#include "engine/Engine.h"
#include "popups/pages/CountdownPage.h"
#include "popups/pages/Pages.h"
#include "progress/Edition.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/lessons/Tutorials.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using enum popupid;
using enum flurryEvent;

// One row describes a whole SignpostPage: its texts, its picture, the two events it reports and
// the page behind its button. A new signpost needs a row here and no new class.
struct Signpost {
    popupid kind;
    std::string_view titleKey, textKey, buttonKey;
    int heap; // a store box's picture
    flurryEvent shown, followed;
    popupid leadsTo;
    std::string_view noStoreTextKey = {}; // in an edition without a store, which only says how to earn more
};

// The pages hold references to these rows, so the table has to be static.
constexpr std::array<Signpost, 3> signposts{{
    {NOT_ENOUGH_COINS, "notenoughcoinsMess", "earncoinsMess", "getmoreMess", 2, FE_GET_MORE_COINS_POPUP_SHOWN,
     FE_GET_MORE_COINS_OK_CLICKED, STORE_COINS, "earncoinsnostoreMess"},
    {NOT_ENOUGH_TOKENS, "notenoughtokensMess", "earntokensMess", "getmoreMess", 6, FE_GET_MORE_TOKENS_POPUP_SHOWN,
     FE_GET_MORE_TOKENS_OK_CLICKED, STORE_TOKENS, "whataretokens2Mess"},
    {SPECIALS_ADVERT, "COINDOUBLERMess", "specialsadMess", "takemetothestoreMess", 0, FE_BUY_COIN_DOUBLER_AD_SHOWN,
     FE_BUY_COIN_DOUBLER_AD_CLICKED, STORE_SPECIALS},
}};

class SignpostPage : public PopupPage {
public:
    explicit SignpostPage(const Signpost& post) : post(post) {}

private:
    void Start() override
    {
        // Only the coin doubler's advert asks to stay on the stack, so the player can come back to
        // it from the store.
        if (post.kind == SPECIALS_ADVERT)
            StayOnStack();
        Draw();
    }

    void Draw() override
    {
        // The report is part of the drawing, so coming back to the page counts as another showing.
        Report(post.shown);
        Title(Message(post.titleKey), 0.7f);
        Edit(ui.storebox[0].control).At(0, 150); // it stays hidden, and only carries the heap
        Show(ui.storebox[0].heap).Picture(post.heap).Y(0).Scale(1.35f);
        const bool store = Edition::Current().store;
        Text(1, Message(store ? post.textKey : post.noStoreTextKey)).Middle(-40);
        Button(0, Message(store ? post.buttonKey : "okMess")).Y(-230);
    }

    void Press(int) override
    {
        // Without a store the button merely says OK, so it goes back one page and reports no
        // click.
        if (!Edition::Current().store)
            return popup.StepBack();
        Report(post.followed);
        popup.Push(post.leadsTo);
    }

    const Signpost& post;
};

// The sale, or one of the four special offers.
class PromotionPage : public CountdownPage {
    enum Texts { Pitch = 1, Detail, TimeLeft, Caption };

    bool IsSale() const { return Kind() == PROMOTE_THE_SALE; }

    // From 1, and 0 for the sale.
    static int NumberOf(popupid kind) { return static_cast<int>(kind) - static_cast<int>(PROMOTE_THE_SALE); }
    // This relies on the five ids standing in a row in popupid, the sale first: the third offer is
    // then 3. Putting another id among them would upset the numbers, the message keys and the
    // events.
    int Number() const { return NumberOf(Kind()); }

    // News of a sale or an offer that ended while it waited, perhaps making way for an offer of the other currency, is
    // dropped, and so is any that would reach kids mode. Offers 1 and 2 are of coins, 3 and 4 of tokens.
    bool IsStillNews(popupid kind) const override
    {
        const PlayerProgress& player = Player();
        // The number comes from the argument and not from Number(), because the question is about
        // a popup still waiting, while Kind tells of this page.
        const int number = NumberOf(kind);
        if (PlayMode::comp().kidsMode)
            return false;
        return number == 0   ? player.IsSaleRunning()
               : number <= 2 ? player.CoinsOnSpecialOffer
                             : player.TokensOnSpecialOffer;
    }

    void Start() override
    {
        StayOnStack();
        DrawWith("takemetothestoreMess");
        // Shown and clicked events alternate in flurryEvent, so each promotion is two further on:
        // the sale adds 0 and offer 2 adds 4. Press counts in the same way.
        Report(FE_SALE_POPUP_SHOWN + 2 * Number());
    }

    // On a return the button gets the shorter store label, as the first invitation has already
    // been made.
    void Draw() override { DrawWith("storeMess"); }

    void DrawWith(std::string_view buttonKey)
    {
        Button(0, Message(buttonKey), 0.575f).Y(-110);
        Sticker(ui.saleLabel[0], Message(IsSale() ? "saleMess" : "specialofferMess")).At(-250, -100);
        if (IsSale())
            DescribeSale();
        else
            DescribeOffer();
    }

    void DescribeSale()
    {
        const PlayerProgress& player = Player();
        const bool coinsOnly = player.CoinsOnSale && !player.TokensOnSale;
        // When both currencies are on sale, the percentage shown is the one for tokens. The coin
        // figure is used only if coins are alone.
        const int bonus =
            coinsOnly ? Exchange::comp().GetCoinsBonusPercentage() : Exchange::comp().GetTokensBonusPercentage();
        const char* pitch = coinsOnly            ? "coinsonlysaleMess"
                            : player.CoinsOnSale ? "coinsandtokenssaleMess"
                                                 : "tokensonlysaleMess";
        Title(Message("salenowonMess"));
        Text(Caption, Message("saletimeremainingMess")).Y(-195);
        Text(Pitch, Message(pitch)).Scale(0.55f).Middle(185);
        // A bonus of 100 doubles the purchase and has a message of its own. Any other figure is
        // put in front of the text, such as 50.
        Text(Detail, bonus == 100 ? Message("bogofMess") : std::to_string(bonus) + Message("stockupMess")).Middle(60);
    }

    void DescribeOffer()
    {
        // The keys are put together from the offer's number and a letter. For offer 2, an empty
        // letter gives specialoffer2Mess and "b" gives specialoffer2bMess.
        const auto part = [this](const char* letter) {
            return Message(fmt::format("specialoffer{}{}Mess", Number(), letter));
        };
        // Offers count from 1 and the array from 0. The sale's number would give -1 here, so
        // DrawWith must send only offers this way.
        const int extra = Player().specialOffers.at(Number() - 1).Extra;
        Title(Message("specialofferMess"));
        // The extra amount stands between the two halves of the sentence, so both halves must be
        // worded to fit around it.
        Text(Pitch, fmt::format("{}{}{}", part(""), extra, part("b"))).Scale(0.55f).Middle(120);
        Text(Detail, part("c")).Y(-195);
    }

    void Wait() override
    {
        // A value below zero keeps the end apart from a last second that reads 0. Ticked reports
        // it once, so the closing texts are written a single time.
        constexpr int ended = -1;
        const PlayerProgress& player = Player();
        const int left = IsSale() ? (player.IsSaleRunning() ? player.SaleSecondsLeft() : ended)
                                  : (player.IsSpecialOfferRunning() ? player.SpecialOfferSecondsLeft() : ended);
        if (!Ticked(left))
            return;
        if (left != ended) {
            Text(TimeLeft, PlayerProgress::makeatimestring(left)).Y(-245).Scale(0.6f);
        } else {
            Title(Message(IsSale() ? "saleMess" : "specialofferMess"));
            Text(TimeLeft, Message(IsSale() ? "saleendedMess" : "specialofferendedMess")).Scale(0.6f).Middle(40);
            // The button goes with the pitch, so an offer that has ended no longer leads to the
            // store.
            Hide(Text(Pitch), Text(Detail), Text(Caption), Button(0), ui.saleLabel[0].control);
        }
    }

    void Press(int) override
    {
        popup.Push(STORE_MENU);
        Report(FE_SALE_POPUP_CLICKED + 2 * Number());
    }
};

// The page has two faces, a choice and a shortfall. IsShort picks one at drawing, and Wait changes
// the shortfall into the choice if the balance grows.
class SectionLockedPage : public CountdownPage {
    enum Buttons { Open = 1, Cancel = 2 };
    enum Texts { Question = 1, Price, Shortfall, NextToken, OrBuy };

    static int Section() { return Grid::comp().CurrentSection(); }
    static int TokenCost() { return TextDataCreator::comp().getTokenCost(Section()); }

    static bool IsShort()
    {
        const int held = Player().Tokens;
        const int most = Player().MaxRegenTokens;
        // Being short means holding less than the price and less than the regeneration limit, or
        // having neither tokens nor a limit. At a price of 5, holding 3 with a limit of 10 is
        // short. At a price of 12, holding 10 with a limit of 10 is not, as waiting would bring no
        // more.
        return (held < TokenCost() && held < most) || (held == 0 && most == 0);
    }

    void Start() override
    {
        StayOnStack();
        Draw();
        // Draw has to run first, since kids mode replaces two of the texts it writes.
        if (PlayMode::comp().kidsMode) {
            Title(Message("openallsectionsMess"));
            Text(Question, Message("wanttopopenkidsMess"));
        }
    }

    void Draw() override
    {
        Hide(ui.backButton);
        Title(Message("opensectionMess"));
        Text(Question, Message("doyouwanttounlockMess") + Quoted(TextDataCreator::comp().getName(Section())) + "?")
            .Y(240)
            .Fit(590);
        Text(Price, Message("costMess") + " " + Tokens(TokenCost())).Y(170).Scale(0.8f);
        if (IsShort())
            DrawShortfall();
        else
            DrawChoice();
    }

    void DrawChoice()
    {
        // Wait may call this over a shortfall already drawn, so its texts are cleared and the Open
        // button gets its other label and place.
        Hide(Text(Shortfall), Text(NextToken), Text(OrBuy));
        Button(Open, Message("okMess")).Y(-130);
        Button(Cancel, Message("cancelMess")).Y(-270);
    }

    void DrawShortfall()
    {
        Text(Shortfall, Message("youdonthaveenoughMess")).Y(30);
        // Without a store nothing can be bought, so the question and the price give way to an
        // explanation of how tokens are earned.
        if (!Edition::Current().store) {
            Hide(Text(Question), Text(Price));
            Edit(Text(Shortfall)).Y(180);
            Text(NextToken, Message("whataretokens2Mess"));
        } else {
            Text(OrBuy, Message("orbuymorenowMess")).Y(-100);
            Button(Open, Message("buymoreMess")).Y(-270);
        }
    }

    void Wait() override
    {
        if (!IsShort()) {
            // The shortfall does not draw the Cancel button, so its being hidden tells that the
            // choice is not up yet. Once drawn, the choice is not drawn again in each frame.
            if (Button(Cancel)->hidden())
                DrawChoice(); // a token has come
            return;
        }
        // Both figures are seconds of the local day: a token due at 36090 is 90 seconds away at
        // 36000. A moment already past counts as 0.
        const int left = std::max(Player().TokenTime - LocalNow().SecondOfDay(), 0);
        if (Edition::Current().tokenTopUps && Ticked(left))
            Text(NextToken, Message("newtokeninMess") + PlayerProgress::makeatimestring(left) + ",").Y(-50);
    }

    void Press(int button) override
    {
        if (button == Open) {
            OpenOrShop();
        } else if (IsShort()) {
            popup.Push(SHOWING_ADVERT);
            Report(FE_REWARDED_AD_CLICKED);
        } else {
            // The clock stays stopped if the player is on the way to the map, where no puzzle is
            // being played.
            popup.Dismiss(Grid::comp().IsHeadingForMap() ? PuzzleClock::Stopped : PuzzleClock::Running);
        }
    }

    void OpenOrShop()
    {
        PlayerProgress& player = Player();
        // The balance is compared with the price itself and not through IsShort, which can be
        // false for a player who still cannot pay.
        if (player.Tokens >= TokenCost()) {
            // The price is taken before the section opens: 8 tokens at a price of 5 leave 3.
            player.SetTokens(player.Tokens - TokenCost());
            player.OpenMiniPuzzle(Section());
            Tutorials::comp().Retire(tutorialid::ONLY_LOCKED_SECTIONS1);
            Grid::comp().RefreshWindow();
            popup.Dismiss(PuzzleClock::Running);
            // Puzzle mode comes last, after the window has been refreshed and the popup dismissed.
            Grid::comp().SetPuzzleMode();
        } else if (player.Tokens < player.MaxRegenTokens) {
            popup.Push(STORE_TOKENS);
            Report(FE_GET_MORE_TOKENS_OK_CLICKED);
        } else {
            popup.Push(NOT_ENOUGH_TOKENS);
        }
    }
};

} // namespace

void InstallOfferPages(Popup& popup)
{
    for (const Signpost& post : signposts)
        popup.Install<SignpostPage>({post.kind}, post);
    // One page is installed for all five ids, which is why it works out its number from Kind each
    // time and stores none.
    popup.Install<PromotionPage>(
        {PROMOTE_THE_SALE, PROMOTE_SPECIALOFFER1, PROMOTE_SPECIALOFFER2, PROMOTE_SPECIALOFFER3, PROMOTE_SPECIALOFFER4});
    popup.Install<SectionLockedPage>({SECTION_LOCKED});
}

} // namespace qorn
