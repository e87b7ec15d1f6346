/*
 * Turns the player's country and stored answer into popups and into news for the advert networks.
 * Update waits for the config to report a change, then classifies the country, settles the stored
 * state and informs the networks. The tasks pass Engage, ask CanShowPopup about the caps and show
 * a popup through Present, whose close handler stores the answer. Nothing is stored before Engage
 * has loaded the saved data, and a task that is held back still runs its action.
 */
#include "ads/privacy/PrivacyFlow.h"

#include "ads/privacy/PrivacyPopups.h"
#include "engine/Guard.h"
#include "platform/Url.h"
#include "support/Data.h"
#include "support/SuperSaveExtensions.h"
#include "support/TextHandler.h"
#include "support/TextUtils.h"

namespace qorn::Common::Modules {
namespace {

using PrivacyFlowPopups::Kind;
using PrivacyFlowPopups::Popup;
using enum PrivacyFlow::TargetedAdsConsentState;

constexpr float pauseBeforeStartPopup = 0.5f;

// Whether the occasion, counted from 0, is one of every so many. Of every 0, only the first is.
bool IsDue(unsigned occasion, unsigned frequency)
{
    // The zero case is split off because a remainder by 0 is undefined. With a frequency of 3,
    // occasions 0, 3 and 6 are due.
    return (frequency == 0 ? occasion : occasion % frequency) == 0;
}

void Finish(const PrivacyFlow::Action& action)
{
    if (action)
        action();
}

} // namespace

PrivacyFlow::PrivacyFlow(PrivacyConfig& config, InAppBrowser& browser)
    : config(config), browser(browser), privacyPolicyPopup(std::make_unique<Popup>(Kind::PrivacyPolicy)),
      privacyPolicyAndTargetedAdsPopup(std::make_unique<Popup>(Kind::PrivacyPolicyAndTargetedAds)),
      viewPopup(std::make_unique<Popup>(Kind::View)), revokePopup(std::make_unique<Popup>(Kind::Revoke))
{
}

// Defined here because the header only declares Popup, and unique_ptr needs the complete type to
// delete it.
PrivacyFlow::~PrivacyFlow() = default;

// False while the kill switch is on. A new document may turn it off at any time, so the stored state is loaded, and
// the session counted, the first time that it is found off.
bool PrivacyFlow::Engage()
{
    if (killSwitchIsOn())
        return false;
    // The flag goes up before the call to Save below, which does nothing while it is down.
    if (!std::exchange(loaded, true)) {
        SuperSaveDataObjectExtensions::Init(saveData, "Common.Modules.PrivacyFlow.1");
        SuperSaveDataObjectExtensions::Load(saveData);
        ++saveData.sessionCount;
        Save(false);
        // Makes Update match the loaded state against the location and report it to the networks,
        // even if the document and country came earlier.
        config.refresh = true;
    }
    return true;
}

void PrivacyFlow::Save(bool flush)
{
    if (loaded)
        SuperSaveDataObjectExtensions::Save(saveData, flush);
}

void PrivacyFlow::Update()
{
    // Engage is asked first, so while the kill switch is on the refresh flag stays up, to be acted
    // on once the switch goes off.
    if (Engage() && std::exchange(config.refresh, false)) {
        Refresh();
        UpdateSettingsOnSdks();
    }
}

void PrivacyFlow::OnApplicationFocus(bool focused)
{
    if (focused)
        SetTargetedAdsSettingIsExposed();
}

void PrivacyFlow::Refresh()
{
    ClassifyLocation();
    // Until the location is classified the state stays as it was, and a player's answer is not
    // overwritten here. A stored NotApplicable does become ApplicableButNotDetermined when the
    // player turns up in an opt-in country.
    if (optInLocation && ConsentState() != ConsentGiven && ConsentState() != ConsentDenied) {
        saveData.consentState = *optInLocation ? ApplicableButNotDetermined : NotApplicable;
        Save(true);
    }
    SetTargetedAdsSettingIsExposed();
    // Repeated at each refresh, since a document that has replaced the old one brings its own
    // caps.
    if (const auto& overrides = privacyPolicyAndTargetedAdsPopupPCO)
        overrides->ApplyTo(config.configObject.privacyPolicyAndTargetedAdsPopupConfig.GetPlatformConfigToModify());
}

void PrivacyFlow::ClassifyLocation()
{
    if (!config.corrabelLocationObject)
        return;
    countryCode = ToUpper(config.corrabelLocationObject->country.code);
    countryRegion = ToUpper(config.corrabelLocationObject->country.region);

    // Without a list a flag keeps its former value, which is empty at first; otherwise it says
    // whether the list covers the player. An entry US with region CA covers a player whose region
    // came as "ca", but not one in NY; US with an empty region covers both.
    const auto classify = [this](std::optional<bool>& flag, const ConfigObject::Locations& list) {
        if (!list)
            return;
        const std::string* region = list->Find(countryCode);
        flag = region && (region->empty() || *region == countryRegion);
    };
    classify(optInLocation, config.configObject.optInLocations);
    classify(ccpaLocation, config.configObject.ccpaLocations);
    classify(ignoredLocation, config.configObject.ignoredLocations);
}

void PrivacyFlow::SetTargetedAdsSettingIsExposed()
{
    // An empty flag counts as no. An answer given earlier keeps the setting exposed even in a
    // country on neither list.
    TargetedAdsSettingIsExposed = optInLocation == true || ccpaLocation == true || ConsentState() == ConsentGiven ||
                                  ConsentState() == ConsentDenied;
}

bool PrivacyFlow::TargetedAdsSettingState() const
{
    return ConsentState() == ConsentGiven || ConsentState() == NotApplicable;
}

bool PrivacyFlow::LacksConsent() const
{
    // Not the opposite of TargetedAdsSettingState: in the Unknown state both are false.
    return ConsentState() == ApplicableButNotDetermined || ConsentState() == ConsentDenied;
}

// A network that fails must not keep a task from reaching its action.
void PrivacyFlow::UpdateSettingsOnSdks()
{
    Guard("PrivacyFlow", [this] {
        // Unknown matches neither branch, so the networks hear nothing yet. A player who has not
        // decided is reported with false, like one who refused.
        if (ConsentState() == NotApplicable)
            onConsentUpdated(std::nullopt, std::nullopt);
        else if (ConsentState() == ConsentGiven || LacksConsent())
            onConsentUpdated(ConsentState() == ConsentGiven, optInLocation);
    });
}

void PrivacyFlow::RecordAnswer(bool allowed)
{
    saveData.consentState = allowed ? ConsentGiven : ConsentDenied;
    Save(true);
    UpdateSettingsOnSdks();
}

// Each question that gets as far as the last test counts as a request.
bool PrivacyFlow::CanShowPopup(PopupConfig& popup)
{
    const PlatformConfig* caps = popup.Caps();
    if (!caps)
        return true;
    const unsigned* shown = saveData.popupShowCounts.Find(popup.id);
    const bool usedUp = caps->maxShowCount > 0 && shown && *shown >= caps->maxShowCount;
    // The last test must stay last: its counter rises only when the others pass, so a popup that
    // is off, used up or not due this session spends no request. With an inter-session frequency
    // of 2, sessions 1 and 3 pass, being occasions 0 and 2.
    return caps->on && IsDue(saveData.sessionCount - 1, caps->interSessionFrequency) && !usedUp &&
           IsDue(popup.intraSessionCounter++, caps->intraSessionFrequency);
}

Task PrivacyFlow::Present(Popup& popup, PopupConfig ConfigObject::*which, std::function<void(bool)> onClose)
{
    // A missing count is created at 0, so the first showing is number 1. It rises when the popup
    // is called up, not when it is answered.
    const unsigned count = ++saveData.popupShowCounts[(config.configObject.*which).id];
    return popup.Show(config.GetStrings(which, language), count, std::move(onClose));
}

Task PrivacyFlow::ShowPrivacyPolicyPopup()
{
    return Present(*privacyPolicyPopup, &ConfigObject::privacyPolicyPopupConfig, [this](bool) {
        saveData.accepted = true;
        Save(true);
    });
}

Task PrivacyFlow::ShowPrivacyPolicyAndTargetedAdsPopup()
{
    return Present(*privacyPolicyAndTargetedAdsPopup, &ConfigObject::privacyPolicyAndTargetedAdsPopupConfig,
                   [this](bool allowed) { RecordAnswer(allowed); });
}

Task PrivacyFlow::ShowViewPopup()
{
    return Present(*viewPopup, &ConfigObject::viewPopupConfig, [this](bool allowed) { RecordAnswer(allowed); });
}

Task PrivacyFlow::ShowRevokePopup()
{
    return Present(*revokePopup, &ConfigObject::revokePopupConfig, [this](bool kept) {
        if (!kept)
            RecordAnswer(false);
    });
}

Task PrivacyFlow::OnStart(Action action)
{
    // Compared with false because an unclassified location must hold the popup back just as an
    // ignored one does.
    if (Engage() && ignoredLocation == false) {
        IsDoingOnStart = true;
        co_await Seconds(pauseBeforeStartPopup);
        ConfigObject& document = config.configObject;
        // The document may have changed during the pause, so Engage is asked again below. A player
        // who refused also lacks consent, and may be asked again within the caps. The plain policy
        // popup is for the Unknown and NotApplicable states.
        if (LacksConsent()) {
            if (Engage() && CanShowPopup(document.privacyPolicyAndTargetedAdsPopupConfig))
                co_await ShowPrivacyPolicyAndTargetedAdsPopup();
        } else if (ConsentState() != ConsentGiven && !saveData.accepted) {
            if (Engage() && CanShowPopup(document.privacyPolicyPopupConfig))
                co_await ShowPrivacyPolicyPopup();
        }
        IsDoingOnStart = false;
    }
    Finish(action);
}

Task PrivacyFlow::OnView(Action action)
{
    // CanShowPopup stands last because asking it can use up a request.
    if (Engage() && ignoredLocation == false && LacksConsent() && CanShowPopup(config.configObject.viewPopupConfig)) {
        IsDoingOnView = true;
        co_await ShowViewPopup();
        IsDoingOnView = false;
    }
    Finish(action);
}

Task PrivacyFlow::OnRevoke(Action action)
{
    if (Engage()) {
        IsDoingOnRevoke = true;
        // The caps limit only the question: when they forbid the popup, consent is withdrawn
        // without asking.
        if (CanShowPopup(config.configObject.revokePopupConfig))
            co_await ShowRevokePopup();
        else
            RecordAnswer(false);
        IsDoingOnRevoke = false;
    }
    Finish(action);
}

Task PrivacyFlow::TargetedAdsConsentGiven(Action action)
{
    if (Engage()) {
        RecordAnswer(true);
        co_await NextFrame();
    }
    Finish(action);
}

void PrivacyFlow::ShowPrivacyPolicy()
{
    OpenURL(config.configObject.privacyPolicyUrl, "QORN_Privacy");
}

void PrivacyFlow::ShowTermsAndConditions()
{
    OpenURL(config.configObject.termsAndConditionsUrl, "QORN_Terms");
}

// The address may have come from the network, so only a web page is opened. Without one the game's own page shows.
void PrivacyFlow::OpenURL(const std::string& address, std::string_view ownPage)
{
    if (killSwitchIsOn())
        return;
    if (IsWebAddress(address))
        browser.Show(address);
    else if (!ShowOwnPage(ownPage))
        ShowDialog(Message("noPageTitleMess"), Message("noPageMess"), {{"noPageButton", Message("okMess")}});
}

// A table whose first row is the title and each further row a paragraph. False when there is none to show.
bool PrivacyFlow::ShowOwnPage(std::string_view table)
{
    const std::optional<std::string> text = Data::GetText(table);
    if (!text)
        return false;
    std::vector<std::string> rows;
    for (const std::string_view line : Kestrune::TextUtils::Lines(*text, {.ignore = {"//"}}))
        if (!Trim(line).empty())
            rows.emplace_back(Trim(line));
    if (rows.size() < 2) {
        LogError("The page \"{}\" has no text", table);
        return false;
    }
    // Taken out before the erase, which leaves only the paragraphs in rows.
    std::string title = std::move(rows.front());
    rows.erase(rows.begin());
    ShowDialog(std::move(title), std::move(rows), {{"ownPageClose", Message("okMess")}});
    return true;
}

void PrivacyFlow::SetLanguage(std::string name)
{
    if (!killSwitchIsOn())
        language = std::move(name);
}

void PrivacyFlow::SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    if (killSwitchIsOn())
        return;
    for (const PopupPointer* popup : {&privacyPolicyPopup, &privacyPolicyAndTargetedAdsPopup, &viewPopup, &revokePopup})
        (*popup)->SetColor(r, g, b);
}

void PrivacyFlow::OverridePrivacyPolicyAndTargetedAdsPopupConfig(std::optional<unsigned> maxShowCount,
                                                                 std::optional<unsigned> interSessionFrequency)
{
    if (killSwitchIsOn())
        return;
    // The intra-session frequency is left empty. The values are only kept here; the refresh has
    // Update apply them to the document.
    privacyPolicyAndTargetedAdsPopupPCO = {maxShowCount, interSessionFrequency};
    config.refresh = true;
}

void PrivacyFlow::ResetSaveData()
{
    saveData = {};
    Save(false);
}

void PrivacyFlow::SetConsentState(TargetedAdsConsentState state)
{
    // Unlike RecordAnswer, this does not inform the networks.
    saveData.consentState = state;
    Save(false);
}

} // namespace qorn::Common::Modules
