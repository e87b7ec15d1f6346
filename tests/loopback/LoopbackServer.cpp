/*
 * Answers GET requests on the loopback address with replies prepared by the test, and records what
 * was asked for. The server works on its own threads, so the replies and the record are shared
 * with the test under one mutex.
 */
#include "loopback/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace qorn {

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        // The target keeps the query but the lookup uses the path alone: "/a?x=1" is recorded
        // whole and gets the reply for "/a".
        requests.push_back(request.target);
        const auto found = replies.find(request.path);
        // A copy, because a stalled answer gives up the lock, and Serve may then replace the
        // entry.
        const LoopbackReply reply = found != replies.end() ? found->second : LoopbackReply{.status = 404};

        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        constexpr const char* type = "application/octet-stream";
        switch (reply.delivery) {
        case LoopbackReply::Delivery::Whole: response.set_content(reply.body, type); break;
        // Waiting releases the mutex, so other requests go on. The condition also covers a stop
        // that came first.
        case LoopbackReply::Delivery::Stalled: stopped.wait(lock, [this] { return stopping; }); break;
        case LoopbackReply::Delivery::Cut:
            // Announces the full length but sends half, 5 bytes of 10, then gives up. The body is
            // captured by value because this runs after Answer has returned.
            response.set_content_provider(reply.body.size(), type,
                                          [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size() / 2);
                                              return false;
                                          });
            break;
        }
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex; // guards all below
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, LoopbackReply> replies;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>())
{
    httplib::Server& server = state->server;
    server.Get(".*", [this](const auto& request, auto& response) { state->Answer(request, response); });
    server.set_keep_alive_max_count(1); // an idle connection would hold up the stop
    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0)
        throw std::runtime_error("No loopback port is free");
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // Returns only when the server is running, so a test can connect at once.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        const std::scoped_lock lock(state->mutex);
        // Set before the wake-up, or stalled answers would go on waiting and hold up the join.
        state->stopping = true;
    }
    state->stopped.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::Serve(const std::string& path, LoopbackReply reply)
{
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = std::move(reply);
    return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::vector<std::string> LoopbackServer::Requests() const
{
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

} // namespace qorn
