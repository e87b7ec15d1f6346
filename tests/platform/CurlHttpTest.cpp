/*
 * Runs a CurlHttp against a LoopbackServer on this machine and checks what a request reports for
 * each way it can go. Requests move on as the tests call Poll, so the tests loop on it until the
 * request is done or the server has seen it.
 */
#include "platform/desktop/CurlHttp.h"

#include "loopback/LoopbackServer.h"

#include <gtest/gtest.h>

namespace qorn {
namespace {

using enum HttpResult;
using Delivery = LoopbackReply::Delivery;

TEST(CurlHttp, TellsEachOutcomeApart)
{
    LoopbackServer server;
    // The length is given because of the zero byte: without it the string would end after "a".
    const std::string binary("a\0b\xff", 4);
    const std::string file = server.Serve("/file", {binary});
    // This server is gone at the end of the statement, which leaves an address whose port has no
    // listener.
    const std::string nobodyListens = LoopbackServer().Url("/");
    const struct {
        std::string url;
        HttpResult result;
        int status;
        std::string body;
    } cases[] = {
        {file, Success, 200, binary},
        {server.Serve("/moved", {"", 302, {{"Location", file}}}), Success, 200, binary},
        {server.Url("/missing"), ProtocolError, 404},
        {server.Serve("/cut", {.body = "0123456789", .delivery = Delivery::Cut}), ConnectionError, 200},
        {server.Serve("/garbled", {"not gzip at all", 200, {{"Content-Encoding", "gzip"}}}), DataProcessingError, 200},
        {server.Serve("/huge", {std::string(1001, 'x')}), DataProcessingError, 200},
        {server.Serve("/to-disk", {"", 302, {{"Location", "file:///etc/passwd"}}}), ConnectionError, 302},
        {nobodyListens, ConnectionError, 0},
        {"file:///etc/passwd", ConnectionError, 0},
        {"", ConnectionError, 0},
    };

    // A body may have 1000 bytes, so the 1001 of "/huge" are one too many.
    CurlHttp http(1000);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.url);
        const auto request = http.Get(expected.url);
        // Even an address that cannot work, such as the empty one, fails through Poll and not
        // inside Get.
        EXPECT_FALSE(request->IsDone());
        while (!request->IsDone()) {
            http.WaitForNetwork(0.01);
            http.Poll();
        }
        EXPECT_EQ(request->result, expected.result);
        EXPECT_EQ(request->responseCode, expected.status);
        // Failed cases expect an empty body, so the half of "/cut" that did arrive must not be
        // handed over.
        EXPECT_EQ(request->body, expected.body);
        EXPECT_EQ(request->error.empty(), expected.result == Success);
    }
}

TEST(CurlHttp, DropsARequestThatNobodyWaitsFor)
{
    LoopbackServer server;
    CurlHttp http;
    auto request = http.Get(server.Serve("/slow", {.delivery = Delivery::Stalled}));
    // The reply never comes, so once the server has the request it is surely under way.
    while (server.Requests().empty())
        http.Poll();
    EXPECT_TRUE(http.IsBusy());

    // Letting go of the request is what cancels it; the next Poll clears it away.
    request.reset();
    http.Poll();
    EXPECT_FALSE(http.IsBusy());
}

} // namespace
} // namespace qorn
