/*
 * Lets a developer request and show offerwall placements and try out the currency. Draw passes the
 * system's state to labels and opens each button only when its call makes sense. Outcomes come
 * back in two ways: callbacks given with a call set the status line, and the signals that Awake
 * listens to go to the log. Every status is logged too, so the log holds the whole course of
 * events and the status line just the latest.
 */
#include "ads/networks/TJManager.h"
#include "ads/panel/AdPages.h"
#include "support/TextUtils.h"

namespace qorn::Common {

using namespace Support;

namespace {

constexpr float fontShare = 0.012f; // of the screen's height

} // namespace

void TJControlPanel::Awake()
{
    // The system is reached through the manager, so there is nothing to listen to without one.
    if (!TJManager::instance())
        return;
    TJSystem& system = TJManager::system();
    Listen(system.onPlacementClosed,
           [this](const std::string& name) { Log(fmt::format("onPlacementClosed \"{}\" ", name)); });
    Listen(system.onCurrencyBalanceReceived, [this](bool success, const std::string& currency, int amount) {
        Log(fmt::format("onCurrencyBalanceReceived {} \"{}\" {}", CP::Text(success), currency, amount));
    });
    Listen(system.onCurrencyEarned, [this](int amount) { Log(fmt::format("onCurrencyEarned {} ", amount)); });
    Listen(system.onCurrencySpent,
           [this](bool success) { Log(fmt::format("onCurrencySpent {} ", CP::Text(success))); });
}

void TJControlPanel::Log(std::string_view s)
{
    log.Log(fmt::format("TJControlPanel: {}", s));
}

void TJControlPanel::SetStatus(std::string text)
{
    status = std::move(text);
    // The text has been moved from by now, so the log is given the field.
    Log(status);
}

void TJControlPanel::Draw(const Rect&)
{
    // A dummy system has nothing worth showing, so its page stays blank.
    if (!TJManager::instance() || TJManager::system().isDummy())
        return;
    const Gui::PageFontSize font(fontShare);
    TJSystem& system = TJManager::system();
    const Vec2 half = CP::LO(0.49f, 0.04f);
    const Vec2 whole = CP::LO(1, 0.04f);
    // Comes before the check for initialisation, so that the app id and the logging switch can be
    // seen even when the system has not started.
    if (system.config) {
        Gui::Toggle("Debug Logging", system.config->debugLogging, half);
        Gui::Label("App id: " + CP::Quoted(system.config->appId), whole);
    }
    Gui::Label(CP::Flag("Is initialised: ", system.isInitialised), half);
    if (!system.isInitialised)
        return;

    Gui::Labels({CP::Flag("Is requesting placement: ", system.isRequestingPlacement),
                 "Placement being requested: " + system.placementBeingRequested},
                half);
    Gui::Labels({CP::Flag("Is showing placement: ", system.isShowingPlacement),
                 "Placement being shown: " + system.placementBeingShown},
                half);
    Gui::Labels({CP::Flag("Is requesting currency balance: ", system.isRequestingCurrencyBalance),
                 CP::Flag("Is spending currency: ", system.isSpendingCurrency)},
                half);
    Gui::Label("Status: " + status, whole);
    DrawPlacement(CP::LO(0.33f, 0.04f));
    DrawCurrency(CP::LO(0.33f, 0.04f));
    log.Draw();
}

void TJControlPanel::DrawPlacement(Vec2 size)
{
    TJSystem& system = TJManager::system();
    const Gui::Row row;
    Gui::TextField("placement", placement, size);
    // An empty name is never passed to the system. It also keeps both buttons below from being
    // used.
    const bool available = !placement.empty() && system.IsPlacementAvailable(placement);

    if (Gui::Button("Request placement\n" + CP::Quoted(placement), size,
                    !placement.empty() && !available && !system.isRequestingPlacement)) {
        const bool started = system.RequestPlacement(placement, [this](bool success, const std::string& name) {
            // Quotes the name that comes with the answer, because the text field may hold another
            // one by then.
            SetStatus((success ? "Received placement " : "Failed to receive placement ") + CP::Quoted(name));
        });
        SetStatus(started ? "Requesting placement" : "Failed");
    }
    if (HidingButton("Show placement\n" + CP::Quoted(placement), size, available && !system.isShowingPlacement)) {
        const bool started = system.ShowPlacement(
            placement, [this](const std::string& name) { SetStatus("Closed placement " + CP::Quoted(name)); });
        SetStatus(started ? "Showing placement" : "Failed");
    }
}

void TJControlPanel::DrawCurrency(Vec2 size)
{
    const Gui::Row row;
    // Neither this call nor the spending below takes a callback. Their results are heard through
    // the signals.
    if (Gui::Button("Request currency balance", size))
        TJManager::system().RequestCurrencyBalance();
    Gui::TextField("currencyToSpend", currencyToSpend, size);
    // Text that is not a number becomes -1, which disables the button, as any negative amount
    // does. "12" allows spending 12, and "0" is allowed too.
    const int amount = ParseInt(currencyToSpend).value_or(-1);
    if (Gui::Button(fmt::format("Spend {} currency", currencyToSpend), size, amount >= 0))
        TJManager::system().SpendCurrency(amount);
}

} // namespace qorn::Common
