/*
 * Supplies the shared vocabulary from which pages are built: helpers that put text on a control
 * and show it, helpers that time a change, and helpers that leave the page. The pages work on one
 * common set of controls, so a helper sets what it needs and does not count on what an earlier
 * call left there. The timed helpers also tell the popup when the next change is due, which lets a
 * resting game wake for it. Leaving goes through the popup's stack and status, not through the
 * page itself.
 */
#include "popups/PopupPage.h"

#include "ads/analytics/AnalyticsEvents.h"
#include "engine/Engine.h"
#include "progress/PlayerProgress.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace qorn {
namespace {

// A button's face lies over a lip, so its middle is a little above the picture's.
constexpr float faceMiddle = 3;
constexpr float buttonMargin = 22;
constexpr float stickerOverlap = 90; // of a price on the end of a button
constexpr float footY = -308;
constexpr int topStatusLevel = 20;

// The scaled width less a margin at each end: a button 500 wide at scale 0.8 leaves 400 - 44 = 356
// for its label.
float LabelWidth(const NuiButton& button)
{
    return button.size().x * button.scale().x - 2 * buttonMargin;
}

} // namespace

void PopupPage::OnClick(NuiButton* button, std::function<void()> action)
{
    // Several pages may bind the same button and their handlers all stay bound, so the test picks
    // the one that is listening now. The handler holds the page's address, so the page must
    // outlive it.
    button->OnClick([this, action = std::move(action)] {
        if (popup.ListeningPage() == this)
            action();
    });
}

Placed<NuiText> PopupPage::Title(std::string_view text, float scale)
{
    return Show(ui.popupTitle).Says(text).Scale(scale).Fit(450).Middle(332);
}

Placed<NuiFlowingText> PopupPage::Text(int number, std::string_view text)
{
    return Show(Text(number)).Says(text);
}

Placed<NuiButton> PopupPage::Button(int number, std::string_view label, float labelScale)
{
    const PopupControls::MenuButton& button = ui.popupButton.at(number);
    Edit(button.label).Says(label).Scale(labelScale).Fit(LabelWidth(*button.control)).Middle(faceMiddle);
    // The button may have carried two lines earlier in the same drawing; the old second line would
    // otherwise stay under the new label.
    button.label2->SetText("");
    return Show(button.control);
}

Placed<NuiButton> PopupPage::Button(int number, std::string_view label, std::string_view secondLine)
{
    const PopupControls::MenuButton& button = ui.popupButton.at(number);
    const float width = LabelWidth(*button.control);
    Edit(button.label).Says(label).Scale(0.5f).Fit(width).Middle(faceMiddle + 18);
    // The sticker covers one end only, but the line is centred, so it gives up the overlap at both
    // ends.
    Edit(button.label2).Says(secondLine).Scale(0.37f).Fit(width - 2 * stickerOverlap).Middle(faceMiddle - 22);
    return Show(button.control);
}

Placed<NuiButton> PopupPage::Button(const PopupControls::SmallButton& button, std::string_view caption)
{
    Edit(button.text).Says(caption).Scale(0.5f).Fit(button.control->size().x - buttonMargin).Middle(faceMiddle);
    return Show(button.control);
}

Placed<NuiButton> PopupPage::Continue(float y)
{
    return Button(0, Message("continueMess")).Y(y);
}

Placed<NuiMultiPicture> PopupPage::Sticker(const PopupControls::Sticker& sticker, std::string_view caption)
{
    std::string words(caption);
    std::ranges::replace(words, ' ', '\n');
    Edit(sticker.text).Says(words).Scale(0.35f).Fit(86).Middle(0);
    return Show(sticker.control);
}

Placed<NuiPicture> PopupPage::StatusLevel(int level)
{
    // Levels outside the range borrow the nearest name: 0 reads statuslevel1Mess and 25 reads
    // statuslevel20Mess.
    const std::string key = fmt::format("statuslevel{}Mess", std::clamp(level, 1, topStatusLevel));
    Edit(ui.statsPanel.level).Says(Message(key)).Scale(0.55f).Fit(400).Middle(-23);
    return Show(ui.statsPanel.control);
}

void PopupPage::Statistic(int row, std::string_view label, std::string_view value, Colour colour)
{
    const PopupControls::StatsRow& line = ui.stats.at(row);
    Edit(line.data).Says(value).Tint(colour)->SetHidden(false);
    // The value has to be set first, because its width decides the label's room. With the label at
    // -250 and a value 80 wide at 250, that is 250 + 250 - 80 - 15 = 405.
    const float room = line.data->localPositionX() - line.label->localPositionX() - line.data->Width() - 15;
    Edit(line.label).Says(label).Tint(colour).Fit(room)->SetHidden(false);
}

void PopupPage::PlaceStatistic(int row, float y)
{
    Edit(ui.stats.at(row).label).Y(y);
    Edit(ui.stats.at(row).data).Y(y);
}

void PopupPage::Notice(std::string_view text)
{
    Text(1, text).Scale(0.55f).Wrap(540).Middle(40);
}

void PopupPage::OwnedRow(int button, std::string_view name, std::string_view detail, float y)
{
    Button(button, name, detail).Y(y).Locked();
    Sticker(ui.priceLabel.at(button), "").Picture(PopupControls::OwnedSticker).Y(y);
}

void PopupPage::PageArrows(int page, int pageCount)
{
    Text(2, fmt::format("{} {}/{}", Message("pageMess"), page, pageCount)).Scale(0.42f).Middle(footY);
    // A page turn comes without a fresh drawing, so an arrow from the page before must be hidden
    // here. Page 1 of 2 then shows only the next arrow, captioned 2.
    Hide(ui.previousPage.control, ui.nextPage.control);
    if (page > 1)
        Button(ui.previousPage, std::to_string(page - 1));
    if (page < pageCount)
        Button(ui.nextPage, std::to_string(page + 1));
}

void PopupPage::AskToPay(std::string_view questionKey, int coins)
{
    const std::string question = fmt::format("{}{}: {}", Message(questionKey), Coins(coins), Message("areyousureMess"));
    Text(2, question).Scale(0.4f).Wrap(380).Middle(footY);
    Button(ui.yes, Message("yesMess"));
    Button(ui.no, Message("noMess"));
}

void PopupPage::HideQuestion()
{
    Hide(Text(2), ui.yes.control, ui.no.control);
}

float PopupPage::FadeIn(float from) const
{
    ComesAt(from);
    return std::clamp(2 * (PageSeconds() - from), 0.f, 1.f);
}

// Pages act once the timer has passed the moment, so a timer that stands on it has one more frame to wait for.
void PopupPage::ComesAt(float moment) const
{
    // The division turns the timer's seconds into real ones: 2 seconds ahead at pace 2 is a wait
    // of 1.
    if (PageSeconds() <= moment)
        popup.pageMoment.Sooner((moment - PageSeconds()) / popup.popupTimer.Pace());
}

bool PopupPage::HasPassed(float moment) const
{
    ComesAt(moment);
    return PageSeconds() > moment;
}

float PopupPage::Flash() const
{
    // Forty steps a second, 32 to a cycle of 0.8 seconds. The smaller of step and 31 - step climbs
    // from 0 to 15 and falls again, so the alpha runs from 0.3 to 0.925.
    const int step = static_cast<int>(40 * PageSeconds()) % 32;
    return static_cast<float>(std::min(step, 31 - step)) / 24 + 0.3f;
}

float PopupPage::Wave(double rate)
{
    return static_cast<float>(std::sin(rate * Time().time));
}

float PopupPage::HalfWave(double rate) const
{
    const float wave = Wave(rate);
    if (wave > 0)
        return wave;
    constexpr double turn = 2 * std::numbers::pi;
    const double now = Time().time;
    // The sine next rises at the coming whole turn. At rate 2 and time 2 the angle is 4, or 0.64
    // of a turn; rounded up to 1 it falls at 3.14, a wait of 1.14 seconds. The rate must be above
    // nought, as it divides.
    popup.pageMoment.Sooner(std::ceil(rate * now / turn) * turn / rate - now);
    return 0;
}

void PopupPage::FadeInContinue(float from, float y)
{
    if (!HasPassed(from))
        return;
    // Being hidden marks the first frame past the moment, so the label is built once and later
    // frames change only the alpha.
    if (Button(0)->hidden())
        Continue(y);
    Edit(Button(0)).Alpha(FadeIn(from));
    Edit(ui.popupButton[0].label).Alpha(FadeIn(from));
}

void PopupPage::StayOnStack()
{
    popup.Push(Kind());
    // Written after the push, so that this status stands whatever the push has set.
    popup.popupStatus = popupstatus::WAITING_FOR_INPUT;
}

void PopupPage::Close(PuzzleClock clock)
{
    pressSound = "xbutton";
    popup.Dismiss(clock);
}

bool PopupPage::CanAfford(int coins)
{
    // Nothing is spent here, and having exactly the price is enough. On false the other page is
    // already pushed, so the caller has only to return.
    const bool enough = Player().Coins >= coins;
    if (!enough)
        popup.Push(popupid::NOT_ENOUGH_COINS);
    return enough;
}

std::string PopupPage::Coins(int amount)
{
    return fmt::format("{} {}", amount, Message("lowercoinsMess"));
}

std::string PopupPage::Cost(int coins)
{
    return fmt::format("{} {}", Message("costMess"), Coins(coins));
}

std::string PopupPage::Tokens(int amount)
{
    return fmt::format("{} {}", amount, Message(amount == 1 ? "lowertokenMess" : "lowertokensMess"));
}

std::string PopupPage::Quoted(std::string_view name)
{
    return fmt::format("'{}'", name);
}

void PopupPage::Report(flurryEvent event)
{
    // A redrawing is the same visit, and must not be counted twice.
    if (!Popup::comp().IsRedrawing())
        AnalyticsEvents::setUpFlurryAnalyticsEvent(event);
}

} // namespace qorn
