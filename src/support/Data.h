// Says which text stands under a name. Every table is built in, and downloaded data may take its place.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "support/Assets.h"

namespace qorn {

// The service that holds the downloaded bundle.
class DownloadedTexts {
public:
    virtual ~DownloadedTexts() = default;

    // Nothing while no bundle is in use; else its entry, or the built-in resource where it has none.
    virtual std::optional<std::string> GetText(std::string_view name) const = 0;

    // Nothing until the download has ended with a bundle in use.
    virtual std::optional<std::string> GetVersion() const = 0;
};

class Data : public Component, public Single<Data> {
public:
    Data() : Component(Stage::Never) {}

    // Whoever sets it clears it before it goes.
    const DownloadedTexts* downloaded = nullptr;
    bool useLocalTextFiles = false; // the downloaded texts are ignored
    DataAsset dataAsset;

    static std::optional<std::string> GetText(std::string_view name);

    // As if nothing had been downloaded: the platform's list, then the resources.
    static std::optional<std::string> GetBuiltInText(std::string_view name);

    enum class Table { InUse, Missing, Refused };

    // Hands the table to `load`, which tells whether it could use it. A downloaded table that it refuses is logged
    // and the built-in one handed over instead. What became of the built-in one is for the caller to report.
    static Table OfferTable(std::string_view name, const std::function<bool(std::string_view text)>& load);

    // The same, for a table that the game can go on without: false, and logged, when none is in use.
    static bool LoadTable(std::string_view name, const std::function<bool(std::string_view text)>& load);

    // The same, for a table that the game cannot go on without: a FatalError, naming it, when none is in use.
    static void RequireTable(std::string_view name, const std::function<bool(std::string_view text)>& load);

    // Of the texts in force: the downloaded bundle's while one is in use, else that of the built-in texts.
    static std::optional<std::string> GetVersion();
    static void UnloadDataAsset();
};

} // namespace qorn
