#include "platform/desktop/CurlHttp.h"

#include "platform/Url.h"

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

} // namespace

class CurlHttp::Session {
public:
    Session()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session()
    {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CURLM* multi;
};

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const std::shared_ptr<HttpRequest>& request, std::size_t maxBodyBytes)
        : multi(multi), request(request), maxBodyBytes(maxBodyBytes)
    {
        curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, webProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_multi_add_handle(multi, easy);
    }
    ~Transfer()
    {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static Transfer& Of(CURL* easy)
    {
        void* self = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
        return *static_cast<Transfer*>(self);
    }

    // Ended, or abandoned by whoever asked.
    bool IsOver() const { return request.expired(); }

    void ReportProgress() const
    {
        curl_off_t received = 0;
        curl_off_t expected = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        if (const auto answer = request.lock(); answer && expected > 0)
            answer->progress = std::min(static_cast<float>(received) / static_cast<float>(expected), 1.0f);
    }

    void Finish(CURLcode outcome)
    {
        const auto answer = std::exchange(request, {}).lock();
        if (!answer)
            return;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        answer->responseCode = static_cast<int>(status);
        answer->progress = 1;
        if (tooLong) {
            answer->result = HttpResult::DataProcessingError;
            answer->error = fmt::format("The answer is longer than {} bytes", maxBodyBytes);
        } else if (outcome != CURLE_OK) {
            // Receive refuses nothing else, so a write error comes from a decoder.
            const bool undecodable = outcome == CURLE_BAD_CONTENT_ENCODING || outcome == CURLE_WRITE_ERROR;
            answer->result = undecodable ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
            answer->error = curl_easy_strerror(outcome);
        } else if (status >= firstErrorStatus) {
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
        self.tooLong = count > self.maxBodyBytes - self.body.size();
        if (self.tooLong)
            return 0;
        self.body.append(bytes, count);
        return count;
    }

    CURLM* const multi;
    CURL* const easy = curl_easy_init();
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
        refused.push_back(request);
        return request;
    }
    if (!session)
        session = std::make_unique<Session>();
    transfers.push_back(std::make_unique<Transfer>(session->multi, request, maxBodyBytes));
    return request;
}

void CurlHttp::Poll()
{
    FailRefusedRequests();
    if (!IsBusy())
        return;

    int running = 0;
    curl_multi_perform(session->multi, &running);
    FinishEndedTransfers();
    std::erase_if(transfers, [](const auto& transfer) { return transfer->IsOver(); });
    for (const auto& transfer : transfers)
        transfer->ReportProgress();
}

void CurlHttp::WaitForNetwork(double seconds)
{
    if (IsBusy())
        curl_multi_poll(session->multi, nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
}

void CurlHttp::FailRefusedRequests()
{
    for (const auto& waiting : refused) {
        if (const auto request = waiting.lock()) {
            request->result = HttpResult::ConnectionError;
            request->error = request->url.empty() ? "No address is set" : "Not a web address";
        }
    }
    refused.clear();
}

void CurlHttp::FinishEndedTransfers()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &left))
        if (message->msg == CURLMSG_DONE)
            Transfer::Of(message->easy_handle).Finish(message->data.result);
}

} // namespace qorn
