// Keeps the game's tables up to date without a new release. At boot it asks a data store for the version of its
// bundle, and fetches the bundle if that is newer than the cached one. The game then runs on the newest bundle that
// arrived intact: the downloaded one, else the cached one, else none.
#pragma once

#include "support/Data.h"
#include "support/TextWad.h"

#include <filesystem>

namespace qorn {

class DataDownload : public Component, public Single<DataDownload>, public DownloadedTexts {
public:
    using Bundle = Toolbox::TextWad::Contents;

    // With an empty address nothing is asked for.
    struct Store {
        std::string testBucketUrl;
        std::string liveBucketUrl;
        float versionTimeOutSeconds = 10;
        float dataTimeOutSeconds = 60;
    };

    // The bundle is named after this platform's list in `dataAsset`, which must have one.
    DataDownload(Store store, const DataAsset& dataAsset);

    void BeginDownload(bool isLive);
    Task WaitUntilCompleted() const;

    // A bundle is in use.
    bool isValid() const { return wad.has_value(); }

    std::optional<std::string> GetText(std::string_view name) const override;
    std::optional<std::string> GetVersion() const override;
    static std::optional<std::string> GetVersion(const Bundle& bundle);

    // 0 where there is no version, or it is no integer.
    std::int64_t GetVersionAsInt() const;
    static std::int64_t GetVersionAsInt(const Bundle& bundle);

    // Of the bundle when `isWad`, else of its version file.
    std::string BuildUrl(std::string_view platform, std::string_view name, bool isLive, bool isWad) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Task Refresh(bool isLive);
    Task FetchIfNewer(bool isLive);
    std::string_view BucketUrl(bool isLive) const;
    std::filesystem::path CacheFile() const;

    const Store store;
    const std::string wadName;
    const std::string platformFolder;
    std::optional<Bundle> newestIntact; // until the download has ended
    std::optional<Bundle> wad;          // from then on
    bool completed = false;
};

} // namespace qorn
