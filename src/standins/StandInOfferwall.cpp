/*
 * Runs a pretend offerwall whose balance lives in the preferences. Requests are answered through
 * Later, after the configured delay, while changes to the balance are written immediately. A
 * placement asks for content, shows the wall, and passes what was earned to Earn, which saves it
 * before telling the listener.
 */
#include "standins/StandInOfferwall.h"

#include "engine/Engine.h"
#include "ui/canvas/Canvas.h"

namespace qorn {
namespace {

using Outcome = AdvertBehaviour::Outcome;

constexpr const char* currency = "Tokens";

} // namespace

int StandInOfferwall::HeldBalance()
{
    return Prefs().GetInt(balanceKey);
}

void StandInOfferwall::Later(std::function<void()> answer)
{
    StartTask(CallAfter(behaviour.delaySeconds, std::move(answer)));
}

void StandInOfferwall::Connect(const std::string&, std::function<void(bool connected)> answer)
{
    Later([this, answer] {
        connected = behaviour.outcome != Outcome::Failure;
        LogInfo("Stand-in offerwall: {}", connected ? "connected" : "could not connect");
        answer(connected);
    });
}

void StandInOfferwall::GetCurrencyBalance(BalanceAnswer answer)
{
    // The balance is read when the delay ends, so anything earned or spent meanwhile is included.
    Later([answer] { answer(Balance{currency, HeldBalance()}); });
}

// Taken off at once, so that it is saved together with whatever the game gave for it.
void StandInOfferwall::SpendCurrency(int amount, BalanceAnswer answer)
{
    // Stays empty when the amount is negative or more than is held. With 10 held, spending 4
    // stores and answers 6, while spending 11 stores nothing and answers empty.
    std::optional<Balance> left;
    if (amount >= 0 && amount <= HeldBalance()) {
        left = {currency, HeldBalance() - amount};
        Prefs().SetInt(balanceKey, left->amount);
    }
    Later([answer, left] { answer(left); });
}

void StandInOfferwall::Earn(int amount)
{
    // Keeps the balance from being lowered here, and the listener from hearing of an empty
    // earning.
    if (amount <= 0)
        return;
    Prefs().SetInt(balanceKey, HeldBalance() + amount);
    if (listener)
        listener->OnCurrencyEarned(currency, amount);
}

void StandInOfferwall::ActionComplete(const std::string& actionId)
{
    LogInfo("Stand-in offerwall: the action \"{}\" is complete", actionId);
}

void StandInOfferwall::TrackGooglePlayPurchase(const std::string&, const std::string&, const std::string&,
                                               const std::string&)
{
    LogInfo("Stand-in offerwall: a purchase was reported");
}

void StandInOfferwall::TrackAppStorePurchase(const std::string& productId, const std::string&, double,
                                             const std::string&, const std::string&)
{
    LogInfo("Stand-in offerwall: a purchase of \"{}\" was reported", productId);
}

void StandInOfferwall::Wall::Send(PlacementEvent event)
{
    if (sdk.listener)
        sdk.listener->OnPlacementEvent(event, name);
}

void StandInOfferwall::Wall::RequestContent()
{
    sdk.Later([this] {
        // No fill is still a successful request; it only lacks the ContentReady event that would
        // follow.
        ready = sdk.behaviour.outcome != Outcome::NoFill;
        Send(PlacementEvent::RequestSucceeded);
        if (ready)
            Send(PlacementEvent::ContentReady);
    });
}

Task StandInOfferwall::Wall::Show()
{
    // One request is good for one showing, so content must be requested again afterwards.
    ready = false;
    co_await NextFrame();

    std::optional<int> earned;
    Canvas& canvas = ShowPlaceholderOfferwall(HeldBalance(), sdk.offer, [&earned](int amount) { earned = amount; });
    Countdown closes(Timeline::Real);
    sdk.behaviour.StartClosing(closes);
    // The wall's callback writes to a local of this coroutine by reference, so the coroutine has
    // to stay here until the callback has run or the time is up.
    while (!earned && !closes.IsDue())
        co_await NextFrame();

    if (earned)
        sdk.Earn(*earned);
    else
        canvas.Discard();
    // Sent last, so that the balance already holds the earnings when the listener hears of the
    // closing.
    Send(PlacementEvent::ContentDismissed);
}

} // namespace qorn
