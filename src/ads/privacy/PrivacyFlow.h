// The consent flow. It knows what the player's country asks for, keeps the player's answers, decides when one of
// its popups may appear, and tells the advert networks. The game runs its four tasks with touch switched off, and
// switches it on again in the action; none of them waits for the network, and each always calls its action.
//
//     StartTask(PrivacyFlow::comp().OnView([] { ShowTheAdvert(); }));
#pragma once

#include "ads/privacy/PrivacyConfig.h"
#include "platform/sdk/InAppBrowser.h"
#include "support/SuperSave.h"

namespace qorn::Common::Modules {

namespace PrivacyFlowPopups {
class Popup;
}

class PrivacyFlow : public Component, public Single<PrivacyFlow> {
public:
    using Action = std::function<void()>;

    // The first three follow the location. The last two are the player's answers, and only the player changes them.
    enum class TargetedAdsConsentState {
        Unknown = 0,
        NotApplicable = 100,
        ApplicableButNotDetermined = 200,
        ConsentGiven = 300,
        ConsentDenied = 400,
    };

    struct SaveData : SuperSave::DataObject {
        bool accepted = false; // the privacy policy
        TargetedAdsConsentState consentState = TargetedAdsConsentState::Unknown;
        unsigned sessionCount = 0;
        OrderedMap<unsigned> popupShowCounts;

        void Fields(auto& field)
        {
            field("accepted", accepted);
            field("consentState", consentState);
            field("sessionCount", sessionCount);
            field("popupShowCounts", popupShowCounts);
        }
    };

    PrivacyFlow(PrivacyConfig& config, InAppBrowser& browser);
    ~PrivacyFlow() override;

    Task OnStart(Action action = {});
    Task OnView(Action action = {}); // before a rewarded video or the offerwall
    Task OnRevoke(Action action = {});
    Task TargetedAdsConsentGiven(Action action = {});

    void ShowPrivacyPolicy();
    void ShowTermsAndConditions();

    // By its English name, as the device gives it.
    void SetLanguage(std::string name);
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void OverridePrivacyPolicyAndTargetedAdsPopupConfig(std::optional<unsigned> maxShowCount,
                                                        std::optional<unsigned> interSessionFrequency);

    bool killSwitchIsOn() const { return config.configObject.killSwitch; }
    TargetedAdsConsentState ConsentState() const { return saveData.consentState; }

    // The yes or no of the settings page, which offers it only while it is exposed.
    bool TargetedAdsSettingState() const;
    bool TargetedAdsSettingIsExposed = false;

    // For the advert networks: the consent, and whether the location needs it. Both are absent where none is needed.
    // Not raised while the state is unknown.
    Signal<std::optional<bool>, std::optional<bool>> onConsentUpdated;

    // For the developer's page. The popups show whatever their caps say.
    Task ShowPrivacyPolicyPopup();
    Task ShowPrivacyPolicyAndTargetedAdsPopup();
    Task ShowViewPopup();
    Task ShowRevokePopup();
    void ResetSaveData();
    void SetConsentState(TargetedAdsConsentState state);

    PrivacyConfig& config;
    SaveData saveData;
    std::string language = "English";
    std::string countryCode; // in upper case; empty until known
    std::string countryRegion;
    std::optional<bool> optInLocation;
    std::optional<bool> ccpaLocation;
    std::optional<bool> ignoredLocation;
    bool IsDoingOnStart = false;
    bool IsDoingOnView = false;
    bool IsDoingOnRevoke = false;

private:
    using PopupPointer = std::unique_ptr<PrivacyFlowPopups::Popup>;

    void Start() override { Engage(); }
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    bool Engage();
    void Refresh();
    void ClassifyLocation();
    void SetTargetedAdsSettingIsExposed();
    void UpdateSettingsOnSdks();
    void RecordAnswer(bool allowed);
    void Save(bool flush);
    bool LacksConsent() const;
    bool CanShowPopup(PopupConfig& popup);
    Task Present(PrivacyFlowPopups::Popup& popup, PopupConfig ConfigObject::*which, std::function<void(bool)> onClose);
    void OpenURL(const std::string& address, std::string_view ownPage);
    static bool ShowOwnPage(std::string_view table);

    InAppBrowser& browser;
    bool loaded = false;
    std::optional<PlatformConfigOverrides> privacyPolicyAndTargetedAdsPopupPCO;
    PopupPointer privacyPolicyPopup;
    PopupPointer privacyPolicyAndTargetedAdsPopup;
    PopupPointer viewPopup;
    PopupPointer revokePopup;
};

} // namespace qorn::Common::Modules
