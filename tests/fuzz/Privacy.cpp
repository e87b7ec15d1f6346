// The input as the privacy document, the country answer, the stored consent record and the ledger, all at once:
// each ignores the members of the others. Every popup of the flow is then shown and answered.
#include "ads/privacy/PrivacyFlow.h"
#include "fuzz/Rig.h"
#include "support/PendingVC.h"
#include "ui/CustomInput.h"
#include "ui/canvas/Canvas.h"

namespace qorn {
namespace {

using namespace Common::Modules;
using Toolbox::PendingVC;

constexpr std::string_view recordKey = "Common.Modules.PrivacyFlow.1";

struct NoBrowser : InAppBrowser {
    void Show(const std::string&) override {}
};

void UseLedger()
{
    PendingVC& ledger = PendingVC::comp();
    for (const auto currency : {PendingVC::CurrencyType::Coins, PendingVC::CurrencyType::Tokens}) {
        ledger.AddPending("pack", currency, 1000);
        Require(ledger.GetPending(currency) >= 0, "the ledger never owes less than nothing");
    }
    ledger.ClearAllPending();
}

} // namespace

void Fuzz(std::string_view input)
{
    const std::string text(input);
    NoBrowser browser;
    Rig rig({"Unreadable JSON", "cannot be read"},
            {{std::string(PendingVC::PrefsKey), text}, {SuperSave::UserKeyToSystemKey(recordKey), text}});
    rig.http.server = [input](HttpRequest& request) { Answer(request, input); };

    Spawn<CanvasOverlay>("overlay");
    Spawn<CustomInput>("input");
    auto& config = Spawn<PrivacyConfig>("config", PrivacyConfig::Servers{"https://a.test", "https://b.test"});
    auto& flow = Spawn<PrivacyFlow>("flow", config, browser);
    rig.Step(3);

    for (const auto step :
         {&PrivacyFlow::OnStart, &PrivacyFlow::OnView, &PrivacyFlow::TargetedAdsConsentGiven, &PrivacyFlow::OnRevoke}) {
        bool done = false;
        flow.StartTask((flow.*step)([&done] { done = true; }));
        for (int attempt = 0; attempt < 8 && !done; ++attempt) {
            rig.Step();
            if (const auto controls = PressableControls(); !controls.empty())
                rig.Tap(controls[controls.size() - 1 - attempt % controls.size()].pixel);
        }
        Require(done, "the player can get past each step of the flow");
    }
    UseLedger();
}

} // namespace qorn
