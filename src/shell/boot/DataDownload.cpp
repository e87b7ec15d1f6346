/*
 * Settles which bundle of tables the game runs on, and answers for its texts and version. Awake
 * reads the cached bundle into newestIntact, BeginDownload starts Refresh, and FetchIfNewer may
 * replace it with a newer one. Refresh then hands the result over to wad and marks the work
 * completed. Until that moment the getters answer as if there were no bundle, so texts should be
 * read only after WaitUntilCompleted.
 */
#include "shell/boot/DataDownload.h"

#include "engine/Engine.h"
#include "support/Download.h"
#include "support/FileHelper.h"
#include "support/ParseNumber.h"

namespace qorn {
namespace {

using Toolbox::TextWad::ParseWad;
namespace VelmoraPlatform = Toolbox::VelmoraPlatform;

// The UTF-8 byte order mark, put before the text in the cache file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// A desktop without a list of its own shares the iOS one, and so its folder.
std::string PlatformFolder(const DataAsset& dataAsset)
{
    using enum VelmoraPlatform::Id;
    switch (VelmoraPlatform::id) {
    case VELMORA_ANDROID: return "android";
    case VELMORA_WP8: return "wp8";
    case VELMORA_STANDALONE_OSX: return dataAsset.osx ? "osx" : "ios";
    case VELMORA_STANDALONE_WIN: return dataAsset.win ? "win" : "ios";
    case VELMORA_METRO: return "w8";
    default: return "ios";
    }
}

// Stamps have ten digits, which is more than 32 bits hold.
std::optional<std::int64_t> ParseVersion(std::string_view text)
{
    // Trimmed, so that a line break at the end of the version file does not get in the way.
    return ParseNumber<std::int64_t>(Trim(text));
}

// In units of 100 ns since the first day of the year 1.
std::int64_t LocalTicks()
{
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // One second counts as 10,000,000.
    return Ticks(LocalClock() - local_days(year(1) / January / 1)).count();
}

// Leaves `body` empty on a failure or a time-out.
Task Fetch(std::string url, float timeOut, std::optional<std::string>& body)
{
    // Shared with the callback, which can then still write its answer if this task has gone.
    const auto answer = std::make_shared<std::optional<std::string>>();
    Toolbox::Download::BeginDownload(std::move(url), timeOut, [answer](bool success, const HttpRequest* request) {
        if (success)
            *answer = VelmoraWebRequestExtensions::GetText(*request);
    });
    co_await Toolbox::Download::WaitForDownloadToFinish();
    // Assigned after a failure too, which clears what an earlier fetch left in the same variable.
    body = std::move(*answer);
}

} // namespace

DataDownload::DataDownload(Store store, const DataAsset& dataAsset)
    : Component(Stage::Never), store(std::move(store)), wadName(dataAsset.ListFor(VelmoraPlatform::id)->name),
      platformFolder(PlatformFolder(dataAsset))
{
}

void DataDownload::Awake()
{
    // The object must outlive the boot scene, because the texts are wanted in the scenes after it.
    Object().KeepAcrossScenes();
    Data::comp().downloaded = this;
    // A missing or unreadable cache leaves newestIntact empty, which counts as version 0 in the
    // comparison to come.
    if (const auto cached = Toolbox::FileHelper::LoadText(CacheFile()))
        newestIntact = ParseWad(*cached);
}

void DataDownload::OnDestroy()
{
    // Data holds a plain pointer to this object, which must not outlast it.
    Data::comp().downloaded = nullptr;
}

void DataDownload::BeginDownload(bool isLive)
{
    StartTask(Refresh(isLive));
}

Task DataDownload::WaitUntilCompleted() const
{
    // Ends only after BeginDownload has been called, since nothing but Refresh sets the flag.
    return Until([this] { return completed; });
}

Task DataDownload::Refresh(bool isLive)
{
    // Without an address the cached bundle, if there is one, is used as it is.
    if (!BucketUrl(isLive).empty())
        co_await FetchIfNewer(isLive);
    // Set before completed, so that whoever was waiting finds the bundle in place. The exchange
    // also empties newestIntact, which a plain move would leave holding a moved-from bundle.
    wad = std::exchange(newestIntact, std::nullopt);
    completed = true;
}

Task DataDownload::FetchIfNewer(bool isLive)
{
    std::optional<std::string> body;
    co_await Fetch(BuildUrl(platformFolder, wadName, isLive, false), store.versionTimeOutSeconds, body);
    if (!body)
        co_return;
    const std::optional<std::int64_t> offered = ParseVersion(*body);
    if (!offered)
        LogError("The data store's version is not an integer: \"{:.200}\"", *body);
    // Equal versions fetch nothing: with 1700000000 cached, an offer of 1700000000 ends here and
    // 1700000001 goes on. An unreadable offer counts as 0 and so ends here as well.
    if (offered.value_or(0) <= (newestIntact ? GetVersionAsInt(*newestIntact) : 0))
        co_return;

    co_await Fetch(BuildUrl(platformFolder, wadName, isLive, true), store.dataTimeOutSeconds, body);
    if (!body || body->empty())
        co_return;
    // Only a bundle that parses replaces the one in memory and the cache file; after a broken
    // download both stay as they were.
    if (std::optional<Bundle> bundle = ParseWad(*body)) {
        newestIntact = std::move(bundle);
        Toolbox::FileHelper::SaveBytes(CacheFile(), std::string(byteOrderMark) + *body);
    }
}

std::optional<std::string> DataDownload::GetText(std::string_view name) const
{
    if (!wad)
        return std::nullopt;
    const auto entry = wad->find(name);
    // A name that the bundle lacks is looked up in the game's own resources; with no bundle at all
    // the caller gets nothing.
    return entry != wad->end() ? entry->second : Engine::comp().resources.LoadText(name);
}

std::optional<std::string> DataDownload::GetVersion() const
{
    return wad ? GetVersion(*wad) : std::nullopt;
}

std::optional<std::string> DataDownload::GetVersion(const Bundle& bundle)
{
    const auto entry = bundle.find("version");
    return entry != bundle.end() ? std::optional(entry->second) : std::nullopt;
}

std::int64_t DataDownload::GetVersionAsInt() const
{
    return wad ? GetVersionAsInt(*wad) : 0;
}

std::int64_t DataDownload::GetVersionAsInt(const Bundle& bundle)
{
    return ParseVersion(GetVersion(bundle).value_or("")).value_or(0);
}

// The time on the end keeps caches along the way from answering.
std::string DataDownload::BuildUrl(std::string_view platform, std::string_view name, bool isLive, bool isWad) const
{
    // The version file, dv, lies in the same folder as the bundle, so the two addresses differ
    // only in the last name and the time.
    return fmt::format("{}/data/{}/{}/{}/{}.txt?dummy={}", BucketUrl(isLive), platform, name, isLive ? "live" : "test",
                       isWad ? name : "dv", LocalTicks());
}

std::string_view DataDownload::BucketUrl(bool isLive) const
{
    // The view points into store, which never changes, so it is valid as long as this object. An
    // address of nothing but spaces counts as empty.
    return Trim(isLive ? store.liveBucketUrl : store.testBucketUrl);
}

std::filesystem::path DataDownload::CacheFile() const
{
    return Host().dataFolder / wadName;
}

} // namespace qorn
