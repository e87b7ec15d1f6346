// HTTP GET, polled once a frame. A request never ends inside the call that sent it.
#pragma once

#include <memory>
#include <string>

namespace qorn {

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// Filled in by the client as the answer arrives. Letting go of the last pointer abandons the request.
struct HttpRequest {
    std::string url;
    HttpResult result = HttpResult::InProgress;
    int responseCode = 0;
    float progress = 0;
    std::string error;
    std::string body;

    bool IsDone() const { return result != HttpResult::InProgress; }
};

class Http {
public:
    virtual ~Http() = default;

    // An address that is empty, or neither http nor https, fails at the next poll without touching the network.
    virtual std::shared_ptr<HttpRequest> Get(std::string url) = 0;
    virtual void Poll() = 0;

    // Whether a request waits for an answer that a later Poll may bring.
    virtual bool HasOpenRequests() const { return false; }
};

} // namespace qorn
