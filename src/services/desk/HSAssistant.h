// The support desk's companion. It keeps a lasting log of what happened in the store, so that staff can follow a
// player's purchases, and builds the metadata that goes with each of the desk's screens.
#pragma once

#include "engine/Component.h"
#include "platform/sdk/AdvertisingIdSource.h"
#include "platform/sdk/PurchasingSdk.h"
#include "platform/sdk/SupportDeskSdk.h"

namespace qorn {
class VelmoraIAP;
}

namespace qorn::Common {

class HSAssistant : public Component {
public:
    static constexpr std::string_view PrefsKey = "HSAssistant";
    static constexpr std::size_t linesKept = 100; // the newest; the log goes with every support request

    struct SaveData {
        std::vector<std::string> inAppPurchaseEvents;

        void Fields(auto& field) { field("inAppPurchaseEvents", inAppPurchaseEvents); }
    };

    struct AdvertisingIdentifier {
        std::string id;
        bool tracking = false;
        std::string error;

        void Fields(auto& field)
        {
            field("id", id);
            field("tracking", tracking);
            field("error", error);
        }
    };

    explicit HSAssistant(AdvertisingIdSource& advertising) : advertising(advertising) {}

    SupportDeskSdk::MetaData AddCommonMetaData(SupportDeskSdk::MetaData meta, const std::string& origin,
                                               const std::vector<std::string>& supportedFileExtensions) const;
    void AddIAPEvent(std::string_view text);

    // However often it is asked for, the log is written once a frame.
    void Save() { saveToPlayerPrefs = true; }

    SaveData saveData;
    std::optional<AdvertisingIdentifier> advertisingIdentifier; // once the platform has answered

private:
    void Awake() override;
    void Start() override;
    void Update() override { WriteIfChanged(); }
    void OnApplicationQuit() override { WriteIfChanged(); }

    void Follow(VelmoraIAP& store);
    void NoteRestore(const Purchasing::Product& product);
    void KeepNewest();
    void WriteIfChanged();

    AdvertisingIdSource& advertising;
    LocalTime launched;
    bool saveToPlayerPrefs = false;
};

} // namespace qorn::Common
