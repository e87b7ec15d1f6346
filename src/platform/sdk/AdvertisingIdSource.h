// The identifier by which advertisers know the device.
#pragma once

#include <functional>
#include <string>

namespace qorn {

class AdvertisingIdSource {
public:
    using Answer = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

    virtual ~AdvertisingIdSource() = default;

    // Answers in a later frame.
    virtual void RequestAdvertisingIdentifier(Answer answer) = 0;
};

} // namespace qorn
