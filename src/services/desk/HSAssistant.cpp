#include "services/desk/HSAssistant.h"

#include "engine/Engine.h"
#include "services/desk/HS.h"
#include "services/store/VelmoraIAP.h"
#include "support/DateTimeExtensions.h"
#include "support/Json.h"

namespace qorn::Common {
namespace {

using Toolbox::JsonHelper::DeserializeJson;
using Toolbox::JsonHelper::SerializeObject;

std::string Now()
{
    return DateTimeExtensions::ToStringEnglishGB(LocalNow());
}

// Earlier versions logged these at every start.
bool IsClutter(const std::string& line)
{
    return line.find("App launched") != line.npos || line.find("Store initialised") != line.npos;
}

void Overwrite(SupportDeskSdk::MetaData& meta, std::string key, SupportDeskSdk::Value value)
{
    std::erase_if(meta, [&key](const auto& entry) { return entry.first == key; });
    meta.emplace_back(std::move(key), std::move(value));
}

} // namespace

void HSAssistant::Awake()
{
    launched = Host().clock.Now();
    if (Prefs().HasKey(PrefsKey))
        saveData = DeserializeJson<SaveData>(Prefs().GetString(PrefsKey)).value_or(SaveData{});
    if (std::erase_if(saveData.inAppPurchaseEvents, IsClutter) > 0)
        Save();
}

void HSAssistant::Start()
{
    if (VelmoraIAP* store = VelmoraIAP::instance())
        Follow(*store);

    advertising.RequestAdvertisingIdentifier([this](const std::string& id, bool tracking, const std::string& error) {
        advertisingIdentifier = {id, tracking, error};
    });
}

void HSAssistant::Follow(VelmoraIAP& store)
{
    using namespace Purchasing;
    Listen(store.OnInitializeFailedEvent, [this](std::string_view error) {
        AddIAPEvent(fmt::format("Store initialisation failed with error = \"{}\"", error));
    });
    Listen(store.OnInitiatePurchaseEvent, [this](const std::string& productId, const std::string&) {
        AddIAPEvent(fmt::format("Purchase of {} began", productId));
    });
    Listen(store.OnPurchaseFailedEvent, [this](const Product& product, PurchaseFailure reason) {
        AddIAPEvent(fmt::format("Purchase of {} failed ({})", product.definition.id, NameOf(reason)));
    });
    Listen(store.OnProcessPurchaseEvent, [this](const Product& product, ProcessingResult) {
        AddIAPEvent(fmt::format("Purchase of {} succeeded", product.definition.id));
    });
}

void HSAssistant::AddIAPEvent(std::string_view text)
{
    const std::string& line = saveData.inAppPurchaseEvents.emplace_back(fmt::format("{} {}", Now(), text));
    Save();
    HS::comp().LeaveBreadCrumb(line);
}

void HSAssistant::WriteIfChanged()
{
    if (!std::exchange(saveToPlayerPrefs, false))
        return;
    Prefs().SetString(PrefsKey, SerializeObject(saveData));
    Prefs().Flush();
}

SupportDeskSdk::MetaData HSAssistant::AddCommonMetaData(SupportDeskSdk::MetaData meta, const std::string& origin,
                                                        const std::vector<std::string>& supportedFileExtensions) const
{
    Overwrite(meta, "[Common] Supported attachment extensions", SerializeObject(supportedFileExtensions));
    Overwrite(meta, "[Common] Origin", origin);
    Overwrite(meta, "[Common] App launched", launched);
    Overwrite(meta, "[Common] Metadata created", Now());
    if (advertisingIdentifier)
        Overwrite(meta, "[Common] Advertising id", SerializeObject(*advertisingIdentifier));
    if (!saveData.inAppPurchaseEvents.empty())
        Overwrite(meta, "[Common] IAP events", SerializeObject(saveData.inAppPurchaseEvents));
    return meta;
}

} // namespace qorn::Common
