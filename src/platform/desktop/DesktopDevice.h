/*
 * Tells the game about the computer it runs on, holding no state of its own.
 */
#pragma once

#include "platform/Device.h"

namespace qorn {

class DesktopDevice : public Device {
public:
    std::string UniqueIdentifier() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string SystemLanguage() const override;
    std::vector<std::vector<std::uint8_t>> PhysicalAddresses() const override;
    bool IsNetworkReachable() const override;
    bool OpenUrl(const std::string& url) override;
    // Defined in DesktopFacts.cpp with the panel's other facts, apart from the rest.
    void Describe(DeviceFacts& facts) const override;
    void ReturnFreedMemory() override;
};

} // namespace qorn
