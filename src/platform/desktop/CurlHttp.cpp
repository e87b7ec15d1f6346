/*
 * Downloads into HttpRequests that the caller holds. Get hands a good address to a Transfer, which
 * adds its own handle to the Session's shared multi handle; Poll then drives them all, fills in
 * the results and drops the transfers that are over. This class keeps only weak references to the
 * requests, so a caller that lets go of one cancels its download at the next Poll.
 */
#include "platform/desktop/CurlHttp.h"

#include "platform/Url.h"
#include "platform/desktop/SharedLibrary.h"

// Its type checks stand in macros of the functions' names, which would take over the calls through the library.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace qorn {
namespace {

constexpr const char* webProtocols = "http,https";
constexpr long maxRedirects = 8;
constexpr long connectTimeoutSeconds = 30;
constexpr long stallTimeoutSeconds = 60;
constexpr int firstErrorStatus = 400;

// The functions used here, called as Curl().name(...). The library stands first because members
// are initialised in order and the others are looked up in it.
struct CurlLibrary {
    SharedLibrary library{"libcurl.so.4"};
    QORN_FIND(library, curl_global_init);
    QORN_FIND(library, curl_global_cleanup);
    QORN_FIND(library, curl_multi_init);
    QORN_FIND(library, curl_multi_cleanup);
    QORN_FIND(library, curl_multi_add_handle);
    QORN_FIND(library, curl_multi_remove_handle);
    QORN_FIND(library, curl_multi_perform);
    QORN_FIND(library, curl_multi_poll);
    QORN_FIND(library, curl_multi_info_read);
    QORN_FIND(library, curl_easy_init);
    QORN_FIND(library, curl_easy_cleanup);
    QORN_FIND(library, curl_easy_setopt);
    QORN_FIND(library, curl_easy_getinfo);
    QORN_FIND(library, curl_easy_strerror);
};

// Loaded with the first request that needs the network; throws when it cannot be.
const CurlLibrary& Curl()
{
    static const CurlLibrary curl;
    return curl;
}

} // namespace

// Keeps libcurl's global state and the multi handle for as long as a Transfer needs them. The
// header declares it before the transfers, so it is destroyed after them.
class CurlHttp::Session {
public:
    Session()
    {
        Curl().curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = Curl().curl_multi_init();
    }
    ~Session()
    {
        Curl().curl_multi_cleanup(multi);
        Curl().curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CURLM* multi;
};

// One download. libcurl keeps its address for Receive and Of, so it cannot be copied and lives
// behind a unique_ptr, which lets the vector grow without moving it.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const std::shared_ptr<HttpRequest>& request, std::size_t maxBodyBytes)
        : multi(multi), request(request), maxBodyBytes(maxBodyBytes)
    {
        Curl().curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
        Curl().curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, webProtocols);
        // Get has checked just the first address; this holds each redirect to the same two
        // protocols.
        Curl().curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        Curl().curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        Curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        Curl().curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        Curl().curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
        // Under one byte a second for 60 seconds ends the transfer. The total time has no limit,
        // so a slow but moving download can finish.
        Curl().curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallTimeoutSeconds);
        Curl().curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Curl().curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        Curl().curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        Curl().curl_multi_add_handle(multi, easy);
    }
    ~Transfer()
    {
        Curl().curl_multi_remove_handle(multi, easy);
        Curl().curl_easy_cleanup(easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static Transfer& Of(CURL* easy)
    {
        void* self = nullptr;
        Curl().curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
        return *static_cast<Transfer*>(self);
    }

    // Ended, or abandoned by whoever asked.
    bool IsOver() const { return request.expired(); }

    void ReportProgress() const
    {
        curl_off_t received = 0;
        curl_off_t expected = 0;
        Curl().curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        Curl().curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // The length is not above zero when the server gave none, and progress then stays as it
        // was. With 300 of 1200 bytes it is 0.25.
        if (const auto answer = request.lock(); answer && expected > 0)
            answer->progress = std::min(static_cast<float>(received) / static_cast<float>(expected), 1.0f);
    }

    void Finish(CURLcode outcome)
    {
        // Emptying the reference makes IsOver true, so Poll drops this transfer even while the
        // caller still holds the request.
        const auto answer = std::exchange(request, {}).lock();
        if (!answer)
            return;
        long status = 0;
        Curl().curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        answer->responseCode = static_cast<int>(status);
        answer->progress = 1;
        // Comes first because a body that Receive refused also ends in CURLE_WRITE_ERROR, which
        // would be taken for a decoder's below.
        if (tooLong) {
            answer->result = HttpResult::DataProcessingError;
            answer->error = fmt::format("The answer is longer than {} bytes", maxBodyBytes);
        } else if (outcome != CURLE_OK) {
            // Receive refuses nothing else, so a write error comes from a decoder.
            const bool undecodable = outcome == CURLE_BAD_CONTENT_ENCODING || outcome == CURLE_WRITE_ERROR;
            answer->result = undecodable ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
            answer->error = Curl().curl_easy_strerror(outcome);
        } else if (status >= firstErrorStatus) {
            // libcurl counts a 404 as CURLE_OK, so the status is looked at separately. The body is
            // still handed over with the error.
            answer->result = HttpResult::ProtocolError;
            answer->error = fmt::format("HTTP status {}", status);
            answer->body = std::move(body);
        } else {
            answer->result = HttpResult::Success;
            answer->body = std::move(body);
        }
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer)
    {
        auto& self = *static_cast<Transfer*>(transfer);
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 held, 10 more bytes fit and 11 set tooLong; returning 0 then makes libcurl abort.
        self.tooLong = count > self.maxBodyBytes - self.body.size();
        if (self.tooLong)
            return 0;
        self.body.append(bytes, count);
        return count;
    }

    CURLM* const multi;
    CURL* const easy = Curl().curl_easy_init();
    std::weak_ptr<HttpRequest> request;
    const std::size_t maxBodyBytes;
    std::string body;
    bool tooLong = false;
};

CurlHttp::CurlHttp(std::size_t maxBodyBytes) : maxBodyBytes(maxBodyBytes) {}

CurlHttp::~CurlHttp() = default;

std::shared_ptr<HttpRequest> CurlHttp::Get(std::string url)
{
    auto request = std::make_shared<HttpRequest>(HttpRequest{.url = std::move(url)});
    if (!IsWebAddress(request->url)) {
        // Not failed here but in the next Poll, so that the caller has the request in hand before
        // its result is set.
        refused.push_back({request, request->url.empty() ? "No address is set" : "Not a web address"});
        return request;
    }
    try {
        if (!session)
            session = std::make_unique<Session>();
    } catch (const std::runtime_error& error) {
        refused.push_back({request, error.what()});
        return request;
    }
    transfers.push_back(std::make_unique<Transfer>(session->multi, request, maxBodyBytes));
    return request;
}

void CurlHttp::Poll()
{
    FailRefusedRequests();
    if (!IsBusy())
        return;

    int running = 0;
    Curl().curl_multi_perform(session->multi, &running);
    FinishEndedTransfers();
    // Comes after the message loop, since destroying a transfer removes its handle and would void
    // a message still being read.
    std::erase_if(transfers, [](const auto& transfer) { return transfer->IsOver(); });
    for (const auto& transfer : transfers)
        transfer->ReportProgress();
}

void CurlHttp::WaitForNetwork(double seconds)
{
    // Without transfers there may be no session, and the call returns at once. The time is cut to
    // whole milliseconds: 0.25 gives 250, 0.0005 gives 0.
    if (IsBusy())
        Curl().curl_multi_poll(session->multi, nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
}

void CurlHttp::FailRefusedRequests()
{
    for (const auto& [waiting, reason] : refused) {
        if (const auto request = waiting.lock()) {
            request->result = HttpResult::ConnectionError;
            request->error = reason;
        }
    }
    refused.clear();
}

void CurlHttp::FinishEndedTransfers()
{
    int left = 0;
    while (const CURLMsg* message = Curl().curl_multi_info_read(session->multi, &left))
        if (message->msg == CURLMSG_DONE)
            Transfer::Of(message->easy_handle).Finish(message->data.result);
}

} // namespace qorn
