// The treasure chest, which shakes, springs open and hands over a reward: for a section, for a group of quests, or
// the bonus for a save from before tokens regenerated. The rewards themselves are kept by OwedRewards.
#include "ads/Ads.h"
#include "board/Grid.h"
#include "engine/Engine.h"
#include "popups/OwedRewards.h"
#include "popups/PopupPage.h"
#include "popups/pages/Adverts.h"
#include "popups/pages/Pages.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Example.h"
#include "shell/Sfx.h"
#include "shell/hud/Info.h"
#include "shell/lessons/Tutorials.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using enum popupid;
using Source = OwedRewards::Source;

// Moments on the popup's timer.
constexpr float startsShaking = 0.5f;
// The chest leaps during the second between opens and pays, so moving either of these also changes
// the leap worked out in SpringOpen.
constexpr float opens = 3;
constexpr float pays = 4;
constexpr float continueComes = 5;

constexpr float restingY = 10;
// For tokens this caps the whole burst, so a reward of 50 sends up 20. For coins it is the number
// launched in each frame until the chest pays.
constexpr int mostInFlight = 20;
constexpr Colour coinColour = Colour::FromBytes(255, 214, 51);
constexpr Colour tokenColour = Colour::FromBytes(92, 240, 150);

// The course of a chest, shared by the pages below. Their Draw must call DrawChest, which resets
// the state; Wait then moves through shaking, opening and paying by the timer, and Leave pays if
// the page goes before that moment.
class ChestPage : public PopupPage {
protected:
    explicit ChestPage(Source source) : source(source) {}

    const Reward* Owed() const { return OwedRewards::comp().Next(source); }

    void DrawChest(std::string_view titleKey, std::string_view textKey)
    {
        // A copy is kept for drawing, and a default Reward stands in when nothing is owed, so no
        // null pointer is followed.
        reward = Owed() ? *Owed() : Reward{};
        // The same page object is drawn for each chest, so what the last one left behind is
        // cleared here.
        updatedRewards = donetokens = false;
        treasureSFXCount = 20;
        popup.popupTimer.Start();

        Hide(ui.xButton, ui.backButton);
        Title(Message(titleKey));
        Text(1, Message(textKey)).Scale(0.475f).Middle(212);
        Show(ui.chest.control).Y(restingY).Scale(1.15f);
        Hide(ui.chest.bubble, ui.chest.advertBar);

        // With the coin doubler the amount stays as owed and only the unit gains the x2: 50 coins
        // read as 50 above "x2", not as 100.
        const std::string unit = !reward.inCoins        ? Message(reward.amount == 1 ? "tokenMess" : "tokensMess")
                                 : Player().CoinDoubler ? Message("coinsMess") + " x2"
                                                        : Message("coinsMess");
        const Colour colour = reward.inCoins ? coinColour : tokenColour;
        Edit(ui.chest.bubble).Tint(colour);
        Edit(ui.chest.amount).Says(std::to_string(reward.amount)).Tint(colour).Fit(150).Middle(22);
        Edit(ui.chest.unit).Says(unit).Tint(colour).Fit(150);
        ShowTrueBalance();
    }

    void Wait() override
    {
        const float t = PageSeconds();
        // The later moment is tested first, because at 3.2 seconds both have passed and the chest
        // must no longer shake.
        if (HasPassed(opens))
            SpringOpen(t);
        else if (HasPassed(startsShaking))
            Shake();

        // This stands outside the chain above, since paying goes on beside the opening. It runs in
        // every frame from 4 seconds on, and PayOnce lets only the first one count.
        if (HasPassed(pays)) {
            PayOnce();
            Show(ui.chest.bubble).Alpha(FadeIn(pays));
            Edit(ui.chest.amount).Alpha(FadeIn(pays));
            Edit(ui.chest.unit).Alpha(FadeIn(pays));
        }
        FadeInContinue(continueComes, -290);
    }

    // A player who closes the page at 2 seconds still gets the reward. After 4 seconds this does
    // nothing more.
    void Leave() override { PayOnce(); }

    const Source source;
    Reward reward;

private:
    static void ShowTrueBalance()
    {
        // The displayed count is set before the text is refreshed, so the refresh finds the real
        // balance.
        Player().coinsshowing = Player().Coins;
        Info::comp().UpDateVCText();
    }

    void Shake()
    {
        constexpr std::array rattles{"nut_pickup1", "nut_pickup2", "nut_pickup3"};
        constexpr float secondsBetweenRattles = 0.05f;

        // Each axis adds a broad wave to a smaller one of another speed, which makes the rattling
        // look irregular.
        Edit(ui.chest.control)
            .At(14 * Wave(50) + 7 * Wave(13), restingY + 14 * Wave(-43) + 7 * Wave(17))
            ->SetLocalRotation(8 * Wave(75) + 4 * Wave(18));
        // The countdown is not running at first, so the first rattle comes at once and the next
        // ones at least 0.05 seconds apart.
        if (!nextRattle.IsRunning() || nextRattle.IsDue()) {
            // The range has to leave out its upper end: a 4 would become index 3, past the last of
            // the three names, and at() would throw.
            Sfx::Play(rattles.at(TextDataCreator::comp().random.GetIntRandomRange(1, 4) - 1));
            nextRattle.Start(secondsBetweenRattles);
        }
    }

    void SpringOpen(float t)
    {
        // The sine runs backwards from 2.5 to 0. At 3 seconds the leap is about 75, near 3.37 it
        // peaks at 125, and at 4 it is 0. The max keeps the chest at rest from then on.
        const float leap = 125 * std::sin(2.5f * std::max(pays - t, 0.f));
        // Position and rotation are both set outright, which clears whatever tilt and sideways
        // shift the last shake left.
        Edit(ui.chest.control).Picture(1).At(0, restingY + leap)->SetLocalRotation(0);
        Edit(Text(1)).Alpha(FadeIn(pays)); // it makes way for the leap
        // The count falls from 20 to 0, one a frame, and the sound starts on the odd values 19, 17
        // and so on to 1: ten times in twenty frames.
        if (treasureSFXCount > 0) {
            --treasureSFXCount;
            if (treasureSFXCount % 2 == 1)
                Sfx::Play("fanfare3");
        }

        // Coins stream for the whole second before the payment, while tokens leave in one burst,
        // which donetokens keeps from repeating.
        if (reward.inCoins && t < pays)
            Launch(mostInFlight, FlyingRewards::Kind::Coin);
        else if (!reward.inCoins && !std::exchange(donetokens, true))
            Launch(std::min(reward.amount, mostInFlight), FlyingRewards::Kind::Token);
    }

    static void Launch(int count, FlyingRewards::Kind kind)
    {
        for (; count > 0; --count)
            Tutorials::comp().rewards.Launch({0, 180}, kind);
    }

    void PayOnce()
    {
        // The flag is set before the payment is made, so a second call, from Wait or from Leave,
        // returns here.
        if (std::exchange(updatedRewards, true))
            return;
        OwedRewards::comp().Pay(source);
        ShowTrueBalance();
    }

    bool updatedRewards = false; // this chest has paid
    bool donetokens = false;     // its tokens have taken off
    int treasureSFXCount = 0;    // frames of fanfare left
    Countdown nextRattle;
};

// The page built from a row keeps a reference to it, so rows must outlive the popup pages, as the
// constants below do.
struct Deed {
    Source source;
    popupid news; // whose Continue leads to the chest
    popupid chest;
    std::string_view titleKey;
    std::string_view textKey;
};

constexpr std::array<Deed, 2> deeds{{
    {Source::Section, THEMED_SECTION_BEATEN, SHOW_SECTION_REWARD, "sectionrewardMess", "sectionreward2Mess"},
    {Source::QuestGroup, QUEST_BEATEN, SHOW_QUEST_REWARD, "questrewardMess", "questreward2Mess"},
}};

class EarnedChestPage : public ChestPage {
public:
    explicit EarnedChestPage(const Deed& deed) : ChestPage(deed.source), deed(deed)
    {
        OnClick(ui.chest.advertButton, [this] { WatchARewardScreenRewardedAd(); });
    }

private:
    void Draw() override
    {
        Grid::comp().suppressChartboostThisTime = false;
        Hide(ui.popupbackgroundbottom);
        DrawChest(deed.titleKey, deed.textKey);

        const int extra = Player().RewardScreenRewardTokens;
        // Whether a video is ready is asked once, at drawing, and the answer holds until the page
        // is drawn again. Coin chests never make this offer.
        offerrewardedadbonus = !reward.inCoins && extra > 0 && Ads::IsAVideoAdAvailable();
        Edit(ui.chest.advertText)
            .Says(fmt::format("{} {}{}", Message("watchadextraMess"), extra,
                              Message(extra == 1 ? "extrafreetokenMess" : "extrafreetokensMess")))
            .Middle(0);
    }

    void Wait() override
    {
        ChestPage::Wait();
        if (HasPassed(pays) && offerrewardedadbonus) {
            Show(ui.chest.advertBar);
            Edit(ui.chest.advertButton).X(190 + 15 * HalfWave(8));
        }
    }

    void Press(int) override
    {
        // The flag is only ever raised here, so a request for the map made elsewhere survives a
        // quest's chest.
        popup.backToMapModeFlag |= source == Source::Section;
        Close(PuzzleClock::Running);
    }

    void WatchARewardScreenRewardedAd()
    {
        Adverts::ShowRewardScreenVideo(Player().RewardScreenRewardTokens);
        // The advert's button then closes the page just as Continue does, including the return to
        // the map for a section.
        Press(0);
        Sfx::Play(pressSound);
        Grid::comp().suppressChartboostThisTime = true;
    }

    // The news may have been left some other way than by Continue, or dropped from a full queue.
    void Dismissed() override
    {
        // If the news is still queued, its own Continue will lead to the chest, and a chest
        // already queued must not be queued twice.
        if (Owed() && !popup.IsQueued(deed.news) && !popup.IsQueued(deed.chest))
            popup.QueueAPopup(deed.chest);
    }

    const Deed& deed;
    bool offerrewardedadbonus = false;
};

class BonusTokensPage : public ChestPage {
public:
    BonusTokensPage() : ChestPage(Source::TokenBonus) {}

private:
    void Draw() override
    {
        // A player with no tokens is counted as having 1, so the product is not zero merely for
        // that. The sum is done in long long and capped at maxAmount before it is narrowed to int.
        const long long bonus = std::max<long long>(Player().Tokens, 1) * ConfigAmount("EconomyBoost");
        Player().SetOldSave();
        // The bonus has to be entered as owed before DrawChest, which reads the reward back
        // through Owed.
        OwedRewards::comp().Earn(source, {static_cast<int>(std::min<long long>(bonus, maxAmount))});

        DrawChest("bonustokensMess", "bonustokens2Mess");
        Show(ui.popupbackgroundbottom);
        Hide(ui.helpExclamation);
        Button(ui.help, Message("moreinformationMess"));
        Example::comp().moreInformationFlag = true;
    }

    void Press(int) override { Close(PuzzleClock::Running); }

    void Leave() override
    {
        // The base class pays first, so the bonus is in the balance before allowRegenUpdateFlag is
        // raised.
        ChestPage::Leave();
        Example::comp().allowRegenUpdateFlag = true;
        Example::comp().moreInformationFlag = false;
    }
};

} // namespace

void InstallChestPages(Popup& popup)
{
    for (const Deed& deed : deeds)
        popup.Install<EarnedChestPage>({deed.chest}, deed);
    popup.Install<BonusTokensPage>({SHOW_BONUSTOKENS_REWARD});
}

} // namespace qorn
