// A ledger of coins and tokens that were granted under some key and are not yet handed out, with a history of what
// was outstanding at each start of the game. It is written and flushed at most once a frame.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "support/OrderedMap.h"

namespace qorn::Toolbox {

class PendingVC : public Component, public Single<PendingVC> {
public:
    enum class CurrencyType { Coins, Tokens };

    static constexpr std::string_view PrefsKey = "PendingVC";

    PendingVC() : Component(Stage::Never) {}

    // An empty key, or an amount of 0 or less, is ignored. Amounts and sums stop at the greatest int.
    void AddPending(std::string_view key, CurrencyType type, int amount);

    // The key stays, with the amount 0.
    void ClearPending(std::string_view key, CurrencyType type);
    void ClearPending(std::string_view key);
    void ClearAllPending();

    int GetPending(std::string_view key, CurrencyType type) const;

    // Over all keys. A negative amount counts as 0.
    int GetPending(CurrencyType type) const;

    void Save() { changed = true; }
    std::string GetSaveDataJson() const;
    void ClearHistory();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { WriteIfChanged(); }

private:
    struct SaveData {
        struct History {
            struct Record {
                std::string when;
                std::string key;
                CurrencyType currencyType = CurrencyType::Coins;
                int amount = 0;

                void Fields(auto& field)
                {
                    field("when", when);
                    field("key", key);
                    field("currencyType", currencyType);
                    field("amount", amount);
                }
            };

            std::vector<Record> records; // oldest first

            void Fields(auto& field) { field("records", records); }
        };

        OrderedMap<int> pendingCoins;
        OrderedMap<int> pendingTokens;
        History history;

        void Fields(auto& field)
        {
            field("pendingCoins", pendingCoins);
            field("pendingTokens", pendingTokens);
            field("history", history);
        }
    };

    static auto& TableOf(auto& data, CurrencyType type)
    {
        return type == CurrencyType::Coins ? data.pendingCoins : data.pendingTokens;
    }

    void LoadLedger();
    void RecordOutstanding(CurrencyType type);
    Task WriteEachFrame();
    void WriteIfChanged();

    SaveData saveData;
    bool changed = false;
};

} // namespace qorn::Toolbox
