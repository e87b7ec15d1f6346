/*
 * Runs downloads through the curl client against a server on the same machine. The fixture
 * rebuilds the engine around CurlHttp, and Note turns the end of a download into one text in
 * outcomes. Tests step the engine until the network is quiet, then compare outcomes, logged errors
 * and the requests the server saw.
 */
#include "support/Download.h"

#include "SupportTest.h"
#include "loopback/LoopbackServer.h"
#include "platform/desktop/CurlHttp.h"

namespace qorn {
namespace {

using Toolbox::Download;
using Delivery = LoopbackReply::Delivery;
using Outcomes = std::vector<std::string>;

class Downloads : public SupportTest {
protected:
    Downloads()
    {
        // The old engine goes first, because the new one is built on the same window, graphics,
        // audio and storage.
        engine.reset();
        engine = std::make_unique<Engine>(
            Platform{clock, window, graphics, audio, curl, device, storage, dataFolder.path, resourceFolder});
        InstallSupport();
    }
    // curl is a member of this class and is destroyed before the base class's engine would be, so
    // the engine has to go here.
    ~Downloads() override { engine.reset(); }

    Download::Action Note()
    {
        // A failure with a request is an error and one without is a time-out, so the request is
        // read only on success.
        return [this](bool success, const HttpRequest* request) {
            outcomes.push_back(success   ? VelmoraWebRequestExtensions::GetText(*request)
                               : request ? "error"
                                         : "time-out");
        };
    }

    void StepUntilQuiet()
    {
        // Steps at least once, so a download that never reaches the network, such as one with an
        // empty address, gets a frame too.
        do {
            curl.WaitForNetwork(0.01);
            Step();
        } while (curl.IsBusy());
    }

    LoopbackServer server;
    CurlHttp curl;
    Outcomes outcomes;
};

TEST_F(Downloads, OnlyAWholeDecodedBodyIsASuccess)
{
    const std::pair<std::string, std::string> cases[] = {
        {server.Serve("/text", {"\xEF\xBB\xBFhello"}), "hello"},
        {server.Url("/missing"), "error"},
        {server.Serve("/cut", {.body = "0123456789", .delivery = Delivery::Cut}), "error"},
        {server.Serve("/garbled", {"not gzip at all", 200, {{"Content-Encoding", "gzip"}}}), "error"},
        {"", "error"},
    };
    for (const auto& [url, outcome] : cases) {
        SCOPED_TRACE(url);
        outcomes.clear();
        // The same address is fetched through both interfaces, hence two equal outcomes. A failure
        // is nevertheless logged once, and an empty address not at all.
        Download::BeginDownload(url, 0, Note());
        Start(Toolbox::DownloadHelper::DownloadText(
            url, [this](const auto& body) { outcomes.push_back(body.value_or("error")); }));
        StepUntilQuiet();
        EXPECT_EQ(outcomes, Outcomes(2, outcome));
        EXPECT_EQ(TakeErrors().size(), outcome == "error" && !url.empty() ? 1u : 0u);
        EXPECT_FALSE(engine->world.Find("[Toolbox.Download.Surrogate]"));
    }
}

TEST_F(Downloads, TheTimeOutCountsRealTimeThroughAChangeOfScene)
{
    Time().timeScale = 0;
    Download::BeginDownload(server.Serve("/slow", {.delivery = Delivery::Stalled}), 10, Note());
    // These frames last no time, so waiting for the server uses up none of the ten seconds.
    while (server.Requests().empty())
        Step(1, 0);
    engine->scenes.Register("Next", [] {});
    engine->scenes.Load("Next");
    // Ten frames of one second do not yet end the download; the two after them do.
    Step(10, 1);
    EXPECT_TRUE(Download::isDownloading());
    Step(2);
    EXPECT_EQ(outcomes, Outcomes{"time-out"});
    EXPECT_FALSE(Download::isDownloading());
    EXPECT_FALSE(curl.IsBusy());
}

TEST_F(Downloads, OneRunsAtATimeAndAFailingActionDoesNotBlockTheNext)
{
    const std::string url = server.Serve("/text", {"hello"});
    Download::BeginDownload(url, 0, url, [this](bool, const HttpRequest*, const std::string& context) {
        // The first download is still current while its action runs, so this one is ignored, like
        // the one begun right after it below. The server therefore sees two requests in the whole
        // test.
        Download::BeginDownload(context, 0, Note());
        throw std::runtime_error("broken");
    });
    Download::BeginDownload(url, 0, Note());
    StepUntilQuiet();
    EXPECT_EQ(outcomes, Outcomes{});
    EXPECT_EQ(TakeErrors().size(), 1u);

    Download::BeginDownload(url, 0, Note());
    StepUntilQuiet();
    EXPECT_EQ(outcomes, Outcomes{"hello"});
    EXPECT_EQ(server.Requests().size(), 2u);
}

} // namespace
} // namespace qorn
