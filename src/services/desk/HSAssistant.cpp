/*
 * Builds a dated purchase log from the store's signals and adds it to the metadata of the desk's
 * screens. Awake loads the log from the preferences, and Start subscribes to the store and asks
 * for the advertising id. Each event passes through AddIAPEvent, which appends a line, trims the
 * log and marks it as changed; WriteIfChanged stores it later. AddCommonMetaData only reads this
 * state, and can be called before the advertising id has come.
 */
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
    // The "Store initialisation failed" lines that Follow writes do not contain the second phrase,
    // and so they stay.
    return line.find("App launched") != line.npos || line.find("Store initialised") != line.npos;
}

void Overwrite(SupportDeskSdk::MetaData& meta, std::string key, SupportDeskSdk::Value value)
{
    // Every entry with the key is removed before the new one is added at the end, so the key
    // occurs once and this value wins over the caller's. The key is moved only when the comparison
    // is done with it.
    std::erase_if(meta, [&key](const auto& entry) { return entry.first == key; });
    meta.emplace_back(std::move(key), std::move(value));
}

} // namespace

void HSAssistant::Awake()
{
    launched = LocalClock();
    // Text that cannot be read as SaveData gives an empty log, and the start goes on.
    if (Prefs().HasKey(PrefsKey))
        saveData = DeserializeJson<SaveData>(Prefs().GetString(PrefsKey)).value_or(SaveData{});
    const std::size_t stored = saveData.inAppPurchaseEvents.size();
    std::erase_if(saveData.inAppPurchaseEvents, IsClutter);
    KeepNewest();
    // The filter and the trim can only shorten the log, so comparing sizes is enough to tell
    // whether it must be written again.
    if (saveData.inAppPurchaseEvents.size() != stored)
        Save();
}

void HSAssistant::Start()
{
    if (VelmoraIAP* store = VelmoraIAP::instance())
        Follow(*store);

    // Until the answer comes, AddCommonMetaData leaves the entry out. An error is kept beside the
    // id, and so reaches the staff too.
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
    Listen(store.OnProcessPurchaseEvent, [this, &store](const Product& product, ProcessingResult) {
        const std::string& id = product.definition.id;
        // Purchases and restores arrive through the same signal. It is a purchase only if this
        // very product is being bought at the moment; one handed back while another is being
        // bought counts as a restore.
        if (store.productBeingPurchased && store.productBeingPurchased->id == id)
            AddIAPEvent(fmt::format("Purchase of {} succeeded", id));
        else
            NoteRestore(product);
    });
}

// The store hands back what the player owns at every start. Each transaction is worth one line, not one a start.
void HSAssistant::NoteRestore(const Purchasing::Product& product)
{
    const std::string& transaction = product.transactionId;
    const std::string text = transaction.empty()
                                 ? fmt::format("Purchase of {} restored", product.definition.id)
                                 : fmt::format("Purchase of {} restored ({})", product.definition.id, transaction);
    // Each line starts with its time, so only the end is compared. The search covers just the
    // lines still kept: once a restore has been trimmed away, the next one with the same text is
    // logged again.
    const auto sameText = [&text](const std::string& line) { return line.ends_with(" " + text); };
    if (std::ranges::none_of(saveData.inAppPurchaseEvents, sameText))
        AddIAPEvent(text);
}

void HSAssistant::AddIAPEvent(std::string_view text)
{
    std::vector<std::string>& lines = saveData.inAppPurchaseEvents;
    // The reference points into the vector, so the breadcrumb has to be left before KeepNewest,
    // which may erase from the front and shift the lines.
    const std::string& line = lines.emplace_back(fmt::format("{} {}", Now(), text));
    HS::comp().LeaveBreadCrumb(line);
    KeepNewest();
    Save();
}

void HSAssistant::KeepNewest()
{
    std::vector<std::string>& lines = saveData.inAppPurchaseEvents;
    // The oldest lines are at the front: of 103 lines the first 3 go and 100 stay.
    if (lines.size() > linesKept)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(linesKept));
}

void HSAssistant::WriteIfChanged()
{
    // Reads and clears the request in one step, so a frame without a change costs no write.
    // Quitting comes here too, for what was added since the last Update.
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
    // An id that is not known yet, like an empty log below, gets no entry at all rather than a
    // blank one.
    if (advertisingIdentifier)
        Overwrite(meta, "[Common] Advertising id", SerializeObject(*advertisingIdentifier));
    if (!saveData.inAppPurchaseEvents.empty())
        Overwrite(meta, "[Common] IAP events", SerializeObject(saveData.inAppPurchaseEvents));
    return meta;
}

} // namespace qorn::Common
