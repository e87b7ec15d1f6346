#include "support/DeviceID.h"

#include "engine/Engine.h"
#include "platform/Device.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace qorn::Toolbox {
namespace {

std::string HashOfAddress(const std::vector<std::uint8_t>& address)
{
    const std::string text = fmt::format("{:02X}", fmt::join(address, ":"));
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

} // namespace

void DeviceID::FindID()
{
    comp().identifier = Host().device.UniqueIdentifier();
}

std::string DeviceID::GetActiveMACAddresses()
{
    DeviceID& self = comp();
    self.MacAddresses.clear();
    for (const auto& address : Host().device.PhysicalAddresses())
        if (!address.empty())
            self.MacAddresses.push_back(HashOfAddress(address));
    self.nextMacAddress = 0;
    return GetNextMacAddress();
}

std::string DeviceID::GetNextMacAddress()
{
    DeviceID& self = comp();
    return self.nextMacAddress < self.MacAddresses.size() ? self.MacAddresses[self.nextMacAddress++] : "";
}

} // namespace qorn::Toolbox
