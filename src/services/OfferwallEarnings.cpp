#include "services/OfferwallEarnings.h"

#include "ads/networks/TJManager.h"
#include "platform/Log.h"
#include "progress/PlayerProgress.h"

namespace qorn {
namespace {

// An offer is often settled some time after the wall has closed.
constexpr std::array secondsBetweenEnquiries{3.0f, 10.0f, 20.0f};

void RememberPaid(int amount)
{
    Player().SetLastTapjoyAmount(amount);
    Player().ForcePrefsSave();
    Player().SaveProgress();
}

} // namespace

void OfferwallEarnings::Awake()
{
    Listen(wall.onPlacementClosed, [this](const std::string&) {
        wall.RequestCurrencyBalance();
        StartTask(RequestTJPoints());
    });
    Listen(wall.onCurrencyBalanceReceived, [this](bool success, const std::string&, int balance) {
        if (success)
            Credit(balance);
    });
    Listen(wall.onCurrencySpent, [](bool success) {
        if (success)
            RememberPaid(0);
    });
}

// The game quit before it heard how a spend ended. Unless that is settled first, new earnings would pass for paid.
void OfferwallEarnings::Start()
{
    if (Player().LastTapjoyAmount > 0)
        StartTask(Enquire());
}

Task OfferwallEarnings::Enquire()
{
    while (!wall.RequestCurrencyBalance())
        co_await NextFrame();
}

Task OfferwallEarnings::RequestTJPoints()
{
    int enquiry = 1;
    for (const float seconds : secondsBetweenEnquiries) {
        co_await Seconds(seconds);
        LogInfo("REQUEST TJ POINTS {}", ++enquiry);
        co_await Enquire();
    }
}

void OfferwallEarnings::Credit(int balance)
{
    // There is no telling whether a balance that comes during a spend was read before it or after.
    if (wall.isSpendingCurrency)
        return;

    PlayerProgress& player = Player();
    balance = std::clamp(balance, 0, PlayerRecord::maxCount);
    // Less than was paid means that a spend went through unheard, so all that is left was earned since.
    const int paid = player.LastTapjoyAmount;
    const int earned = balance >= paid ? balance - paid : balance;
    if (earned > 0)
        player.SetTokens(std::min(player.Tokens + earned, PlayerRecord::maxCount));
    if (balance != player.LastTapjoyAmount)
        RememberPaid(balance);
    if (balance > 0)
        wall.SpendCurrency(balance);
}

} // namespace qorn
