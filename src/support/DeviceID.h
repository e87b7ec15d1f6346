// The device's identifier, and hashes of its network addresses.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <string>

namespace qorn::Toolbox {

class DeviceID : public Component, public Single<DeviceID> {
public:
    DeviceID() : Component(Stage::Never) {}

    static void FindID();
    static const std::string& GetID() { return comp().identifier; }

    // Lists the addresses afresh, each as a SHA-1 in capital hexadecimal, and gives the first.
    // Both give the empty text where there is none.
    static std::string GetActiveMACAddresses();
    static std::string GetNextMacAddress();

    std::vector<std::string> MacAddresses;

protected:
    void Awake() override { FindID(); }

private:
    std::string identifier;
    std::size_t nextMacAddress = 0;
};

} // namespace qorn::Toolbox
