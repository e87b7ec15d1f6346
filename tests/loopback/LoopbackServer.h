// A real HTTP server on a free port of this machine, for as long as the object lives.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qorn {

struct LoopbackReply {
    enum class Delivery {
        Whole,
        Cut,     // the connection closes half way through the body
        Stalled, // no answer while the server lives
    };

    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    Delivery delivery = Delivery::Whole;
};

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // From now on a GET of this path, whatever its query, has this reply; gives its address. Other paths have a 404.
    std::string Serve(const std::string& path, LoopbackReply reply);

    // A path begins with a slash.
    std::string Url(const std::string& path) const;

    // Each path asked for so far, with its query.
    std::vector<std::string> Requests() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

} // namespace qorn
