// HTTP through libcurl's multi interface. Certificates are checked, and only http and https are spoken, after a
// redirect too. libcurl is not loaded until the first request that needs the network.
#pragma once

#include "platform/Http.h"

#include <vector>

namespace qorn {

class CurlHttp : public Http {
public:
    // A longer body, counted after decoding, is a DataProcessingError.
    explicit CurlHttp(std::size_t maxBodyBytes = 32 << 20);
    ~CurlHttp() override;

    std::shared_ptr<HttpRequest> Get(std::string url) override;
    void Poll() override;

    // Whether some request is waiting on the network.
    bool IsBusy() const { return !transfers.empty(); }
    bool HasOpenRequests() const override { return IsBusy() || !refused.empty(); }

    // Sleeps until the network has news, or for that long.
    void WaitForNetwork(double seconds);

private:
    class Session;
    class Transfer;

    void FailRefusedRequests();
    void FinishEndedTransfers();

    const std::size_t maxBodyBytes;
    std::unique_ptr<Session> session;
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::vector<std::pair<std::weak_ptr<HttpRequest>, std::string>> refused; // with the reason
};

} // namespace qorn
