// Cross-promotion: a page of the publisher's other games, made from a catalogue that is downloaded once a run.
// Icons are cached in the data folder. A tile opens its game's store page and reports the click.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/Geometry.h"
#include "services/moregames/Catalogue.h"

namespace qorn::Common {

class MoreGamesPanel;

class MoreGames : public Component, public Single<MoreGames> {
public:
    // Each is a folder. An empty one is never asked.
    struct Servers {
        std::string liveCatalogueUrl;
        std::string testCatalogueUrl;
        std::string trackingUrl;
    };

    struct Config {
        bool live = false;
        std::string gameId;
        std::string language = "English";
        std::optional<Colour> backgroundColor;
    };

    explicit MoreGames(Servers servers);
    ~MoreGames() override;

    // False while loading and once loaded. The outcome is raised in a later frame; after a failure it may be tried
    // again.
    static bool Load(Config config);
    static bool IsLoading();
    static bool IsLoaded();
    static bool IsVisible();

    // False when there is nothing to show, or to close.
    static bool Show();
    static bool Close();

    static bool IsGameInstalled(std::string_view gameId);

    // How many revisions of the catalogue the player has not seen.
    static int GetNotificationCount();
    static void ResetNotificationCount();

    // The record that older versions kept in the preferences. Deleting it empties the one in memory, not its file.
    static bool HasOldRecord();
    void DeleteOldRecord();

    Signal<> onLoadSucceeded;
    Signal<> onLoadFailed;
    Signal<> onClose;
    Signal<const std::string&> onMainGameClick; // with the game's id
    Signal<const std::string&> onSubGameClick;

private:
    struct PersistentData {
        struct GameData {
            int iconVersion = 0;

            void Fields(auto& field) { field("iconVersion", iconVersion); }
        };

        OrderedMap<GameData> games;
        int revision = 0;

        void Fields(auto& field)
        {
            field("games", games);
            field("revision", revision);
        }
    };

    Task Build();
    Task FetchCatalogue();
    Task FetchIcon(PromotedGame& game);
    void BuildPanel();
    void ReadRecord();
    void WriteRecord() const;
    void OnTile(std::size_t index);
    Task VisitStore(const PromotedGame& game);

    const Servers servers;
    Config config;
    std::string bucket;
    bool isLoading = false;
    PersistentData persistentData;
    Promotion promotion;
    std::unique_ptr<MoreGamesPanel> panel; // there once loaded
};

} // namespace qorn::Common
