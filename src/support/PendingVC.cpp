#include "support/PendingVC.h"

#include "engine/Engine.h"
#include "support/DateTimeExtensions.h"
#include "support/Json.h"

namespace qorn::Toolbox {
namespace {

// The second amount is never negative.
int SaturatingSum(int a, int b)
{
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::max()));
}

} // namespace

void PendingVC::AddPending(std::string_view key, CurrencyType type, int amount)
{
    if (key.empty() || amount <= 0)
        return;
    int& pending = TableOf(saveData, type)[key];
    pending = SaturatingSum(pending, amount);
    Save();
}

void PendingVC::ClearPending(std::string_view key, CurrencyType type)
{
    if (int* pending = TableOf(saveData, type).Find(key); pending && !key.empty()) {
        *pending = 0;
        Save();
    }
}

void PendingVC::ClearPending(std::string_view key)
{
    ClearPending(key, CurrencyType::Coins);
    ClearPending(key, CurrencyType::Tokens);
}

void PendingVC::ClearAllPending()
{
    saveData.pendingCoins.clear();
    saveData.pendingTokens.clear();
    Save();
}

int PendingVC::GetPending(std::string_view key, CurrencyType type) const
{
    const int* pending = TableOf(saveData, type).Find(key);
    return pending ? *pending : 0;
}

int PendingVC::GetPending(CurrencyType type) const
{
    int sum = 0;
    for (const auto& [key, amount] : TableOf(saveData, type))
        sum = SaturatingSum(sum, std::max(amount, 0));
    return sum;
}

std::string PendingVC::GetSaveDataJson() const
{
    return JsonHelper::SerializeObject(saveData);
}

void PendingVC::ClearHistory()
{
    saveData.history.records.clear();
    Save();
}

void PendingVC::Awake()
{
    LoadLedger();
    RecordOutstanding(CurrencyType::Coins);
    RecordOutstanding(CurrencyType::Tokens);
    Save();
}

void PendingVC::Start()
{
    StartTask(WriteEachFrame());
}

void PendingVC::LoadLedger()
{
    try {
        if (Prefs().HasKey(PrefsKey))
            PopulateFromJson(Prefs().GetString(PrefsKey), saveData);
    } catch (const JsonError& error) {
        LogError("The ledger of pending currency cannot be read, and starts empty: {}", error.what());
    }
}

void PendingVC::RecordOutstanding(CurrencyType type)
{
    const std::string now = DateTimeExtensions::ToStringEnglishGB(LocalNow());
    for (const auto& [key, amount] : TableOf(saveData, type))
        if (amount > 0)
            saveData.history.records.push_back({now, key, type, amount});
}

Task PendingVC::WriteEachFrame()
{
    while (true) {
        co_await NextFrame();
        WriteIfChanged();
    }
}

void PendingVC::WriteIfChanged()
{
    if (!std::exchange(changed, false))
        return;
    Prefs().SetString(PrefsKey, GetSaveDataJson());
    Prefs().Flush();
}

} // namespace qorn::Toolbox
