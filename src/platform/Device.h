// What the game may ask about the machine that it runs on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qorn {

class DeviceFacts;

class Device {
public:
    virtual ~Device() = default;

    // Stable for this machine and this game; not the identifier that the system or any other program uses.
    virtual std::string UniqueIdentifier() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;

    // The language's English name, such as "English" or "French"; "Unknown" when it is not recognised.
    virtual std::string SystemLanguage() const = 0;

    // One entry for each network interface, empty where it has no address.
    virtual std::vector<std::vector<std::uint8_t>> PhysicalAddresses() const = 0;
    virtual bool IsNetworkReachable() const = 0;

    // Whether another app is installed, by the name of its package.
    virtual bool CanLaunch(std::string_view /*package*/) const { return false; }

    // Opens an http or https address in the player's browser. Any other is refused.
    virtual bool OpenUrl(const std::string& url) = 0;

    virtual void Describe(DeviceFacts&) const {}

    // Hands heap memory that has been freed back to the system. It walks the whole heap: call it after a burst of
    // building, never once a frame.
    virtual void ReturnFreedMemory() {}
};

} // namespace qorn
