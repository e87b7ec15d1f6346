// Stands in for the offerwall SDK. Every placement shows the same wall, with one offer that pays for being pressed.
// The balance, which a real network keeps on its side, is kept in the preferences.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/sdk/OfferwallSdk.h"
#include "standins/AdvertScreens.h"

#include <list>

namespace qorn {

class StandInOfferwall : public Component, public Single<StandInOfferwall>, public OfferwallSdk {
public:
    // Failure is a failure to connect, and the delay holds for every request.
    StandInOfferwall(AdvertBehaviour behaviour, int offer) : Component(Stage::Never), behaviour(behaviour), offer(offer)
    {
    }

    AdvertBehaviour behaviour;
    int offer;

    // What it has been told.
    std::optional<bool> subjectToGdpr;
    std::string userConsent;

    // The network's side of the balance, which lasts while the game is closed.
    static constexpr std::string_view balanceKey = "StandInOfferwall.Balance";
    static int HeldBalance();

    bool IsStandIn() const override { return true; }
    void SetListener(Listener* newListener) override { listener = newListener; }
    void Connect(const std::string& appId, std::function<void(bool connected)> answer) override;
    bool IsConnected() const override { return connected; }
    void SetSubjectToGdpr(bool subject) override { subjectToGdpr = subject; }
    void SetUserConsent(const std::string& consent) override { userConsent = consent; }
    Placement* CreatePlacement(const std::string& name) override { return &walls.emplace_back(*this, name); }
    void GetCurrencyBalance(BalanceAnswer answer) override;
    void SpendCurrency(int amount, BalanceAnswer answer) override;
    void ActionComplete(const std::string& actionId) override;
    void TrackGooglePlayPurchase(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override;
    void TrackAppStorePurchase(const std::string& productId, const std::string&, double, const std::string&,
                               const std::string&) override;

private:
    class Wall final : public Placement {
    public:
        Wall(StandInOfferwall& sdk, std::string name) : sdk(sdk), name(std::move(name)) {}

        void RequestContent() override;
        bool IsContentAvailable() const override { return ready; }
        bool IsContentReady() const override { return ready; }
        void ShowContent() override { sdk.StartTask(Show()); }

    private:
        Task Show();
        void Send(PlacementEvent event);

        StandInOfferwall& sdk;
        const std::string name;
        bool ready = false;
    };

    void Later(std::function<void()> answer);
    void Earn(int amount);

    Listener* listener = nullptr;
    std::list<Wall> walls;
    bool connected = false;
};

} // namespace qorn
