/*
 * Two developer pages. The first prints everything the consent flow knows and has buttons that set
 * its state directly, open its popups or run its tasks. It keeps nothing itself, so each draw
 * shows the flow as it stands. The second shows the tracking status and the log of the tracking
 * component. It holds a copy of the status, renewed when the page is shown and when a request is
 * answered.
 */
#include "ads/panel/PrivacyPages.h"

#include "ads/privacy/PrivacyFlow.h"
#include "support/panel/ObjectToJson.h"

namespace qorn::Common {

using namespace Support;
using Modules::PrivacyFlow;
using Consent = PrivacyFlow::TargetedAdsConsentState;

namespace Modules {

// Stands in the namespace of the flow because the calls below, made from the outer namespace, find
// it through the type of their argument.
static std::string_view NameOf(Consent state)
{
    switch (state) {
    case Consent::NotApplicable: return "NotApplicable";
    case Consent::ApplicableButNotDetermined: return "ApplicableButNotDetermined";
    case Consent::ConsentGiven: return "ConsentGiven";
    case Consent::ConsentDenied: return "ConsentDenied";
    // Covers Consent::Unknown as well as any value without a case of its own.
    default: return "Unknown";
    }
}

} // namespace Modules

namespace {

Vec2 ButtonSize(float width)
{
    return CP::LO(width, 0.04f);
}

void Gap()
{
    Gui::Space(CP::PH(0.012f));
}

// An answer that is not there yet is shown as nothing, which keeps it apart from one that is known
// to be false.
std::string_view TextOrNothing(std::optional<bool> value)
{
    return value ? CP::Text(*value) : "";
}

std::string Describe(const PrivacyFlow& flow)
{
    // The values fill the braces by position, fifteen of each, so a line added to the text needs
    // its value at the same place in the list.
    return fmt::format("configObject.killSwitch: {}\n"
                       "configObject.version: {}\n"
                       "saveData: {}\n"
                       "corrabelLocationObject: {}\n"
                       "countryCode: {} / countryRegion: {}\n"
                       "saveData.consentState: {}\n"
                       "optInLocation: {} / ccpaLocation: {} / ignoredLocation: {}\n"
                       "TargetedAdsSettingIsExposed: {} / TargetedAdsSettingState: {}\n"
                       "IsDoingOnStart: {} / IsDoingOnView: {} / IsDoingOnRevoke: {}",
                       CP::Text(flow.killSwitchIsOn()), flow.config.configObject.version,
                       CP::ObjectToJson(flow.saveData), CP::ObjectToJson(flow.config.corrabelLocationObject),
                       flow.countryCode, flow.countryRegion, NameOf(flow.ConsentState()),
                       TextOrNothing(flow.optInLocation), TextOrNothing(flow.ccpaLocation),
                       TextOrNothing(flow.ignoredLocation), CP::Text(flow.TargetedAdsSettingIsExposed),
                       CP::Text(flow.TargetedAdsSettingState()), CP::Text(flow.IsDoingOnStart),
                       CP::Text(flow.IsDoingOnView), CP::Text(flow.IsDoingOnRevoke));
}

// Sets the state straight away, without a popup. Two buttons of 0.49 fill a row.
void ConsentRow(std::initializer_list<Consent> states)
{
    const Gui::Row row;
    for (const Consent state : states)
        if (Gui::Button(fmt::format("Set consent state {}", NameOf(state)), ButtonSize(0.49f)))
            PrivacyFlow::comp().SetConsentState(state);
}

// Four buttons of 0.24 take up 0.96 of a row, so longer lists of languages are split over several
// calls.
void LanguageRow(std::initializer_list<const char*> languages)
{
    const Gui::Row row;
    for (const char* language : languages)
        if (Gui::Button(language, ButtonSize(0.24f)))
            PrivacyFlow::comp().SetLanguage(language);
}

} // namespace

void PrivacyFlowControlPanel::Draw(const Rect&)
{
    Gap();
    Gui::Label(Describe(PrivacyFlow::comp()));
    Gap();
    if (Gui::Button("Reset save data", ButtonSize(0.98f)))
        PrivacyFlow::comp().ResetSaveData();
    Gap();
    DrawPopupButtons();
    Gap();
    DrawTaskButtons();
    Gap();
    DrawWebPageButtons();
    Gap();
    ConsentRow({Consent::Unknown, Consent::NotApplicable});
    ConsentRow({Consent::ApplicableButNotDetermined, Consent::ConsentGiven});
    ConsentRow({Consent::ConsentDenied});
    Gap();
    LanguageRow({"English", "French", "Italian", "German"});
    LanguageRow({"Spanish", "Portuguese", "Russian"});
    LanguageRow({"Korean", "Japanese", "ChineseTraditional", "ChineseSimplified"});
}

void PrivacyFlowControlPanel::DrawPopupButtons()
{
    using Popup = std::pair<const char*, Task (PrivacyFlow::*)()>;
    // Each inner array is one row on the page, with two popups side by side. The popups are held
    // as member functions, so a button calls the flow only when it is pressed.
    constexpr Popup rows[2][2] = {
        {{"Show privacy policy popup", &PrivacyFlow::ShowPrivacyPolicyPopup},
         {"Show privacy policy & targeted ads popup", &PrivacyFlow::ShowPrivacyPolicyAndTargetedAdsPopup}},
        {{"Show view popup", &PrivacyFlow::ShowViewPopup}, {"Show revoke popup", &PrivacyFlow::ShowRevokePopup}}};

    PrivacyFlow& flow = PrivacyFlow::comp();
    for (const auto& popups : rows) {
        const Gui::Row row;
        for (const auto& [caption, show] : popups)
            if (HidingButton(caption, ButtonSize(0.49f)))
                flow.StartTask((flow.*show)());
    }
    if (HidingButton("Targeted ads consent given", ButtonSize(0.49f)))
        flow.StartTask(flow.TargetedAdsConsentGiven());
}

void PrivacyFlowControlPanel::DrawTaskButtons()
{
    PrivacyFlow& flow = PrivacyFlow::comp();
    const Gui::Row row;
    // Three buttons share the 0.98 that the reset button has to itself, about 0.327 each.
    for (const auto& [caption, run] :
         {std::pair{"OnStart", &PrivacyFlow::OnStart}, std::pair{"OnView", &PrivacyFlow::OnView},
          std::pair{"OnRevoke", &PrivacyFlow::OnRevoke}})
        if (HidingButton(caption, ButtonSize(0.98f / 3)))
            flow.StartTask((flow.*run)({}));
}

void PrivacyFlowControlPanel::DrawWebPageButtons()
{
    const Gui::Row row;
    if (HidingButton("Show privacy policy", ButtonSize(0.49f)))
        PrivacyFlow::comp().ShowPrivacyPolicy();
    if (HidingButton("Show terms and conditions", ButtonSize(0.49f)))
        PrivacyFlow::comp().ShowTermsAndConditions();
}

void ATTControlPanel::Awake()
{
    // The tracking component must exist before this page awakes. Lines logged earlier are not
    // shown, as the signal passes on only new ones.
    Listen(ATT::comp().onLogLine, [this](const std::string& line) { scrollView.WriteLine(line); });
}

void ATTControlPanel::OnEvent(ControlPanelEvent event)
{
    // Reads the status again each time the page is opened. Other events leave the copy alone.
    if (event == ControlPanelEvent::Show)
        authorizationStatus = ATT::GetAuthorizationStatus();
}

void ATTControlPanel::Draw(const Rect&)
{
    // The names follow the order of the enum, whose value is the index: Denied is 2 and gives the
    // third name. A new status needs its name at the same place, or the lookup would show the
    // wrong one or run past the end.
    constexpr std::array names{"NotDetermined", "Authorized", "Denied", "Restricted"};
    const Vec2 size = CP::LO(0.99f, 0.05f);
    Gui::Label(fmt::format("Authorization status: {}", names[static_cast<std::size_t>(authorizationStatus)]), size);
    if (Gui::Button("Request tracking authorization", size))
        StartTask(ATT::RequestTrackingAuthorization(
            [this](ATT::AuthorizationStatus status) { authorizationStatus = status; }));
    scrollView.Draw();
}

} // namespace qorn::Common
