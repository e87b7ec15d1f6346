#include "services/moregames/Catalogue.h"

#include "support/Json.h"

namespace qorn::Common {
namespace {

constexpr std::size_t longestIconName = 100;

struct Localisation {
    std::vector<std::string> strings;

    void Fields(auto& field) { field("strings", strings); }
};

using Localisations = OrderedMap<Localisation>;
using Names = std::vector<std::string>;

// What a store's own block may say differently.
struct PlatformSpecific {
    std::optional<bool> display;
    std::optional<bool> alert;
    std::optional<Names> supportedLanguages;
    std::optional<std::string> icon;
    std::optional<int> iconVersion;
    std::optional<Names> displayedGameIds;
    std::optional<Localisations> localisations;
    std::optional<int> revision;

    void Fields(auto& field)
    {
        field("display", display);
        field("alert", alert);
        field("supportedLanguages", supportedLanguages);
        field("icon", icon);
        field("iconVersion", iconVersion);
        field("displayedGameIds", displayedGameIds);
        field("localisations", localisations);
        field("revision", revision);
    }
};

struct Game {
    std::string gameId;
    std::string googleStoreUrl;
    std::string googleBundleId;
    PlatformSpecific general;
    std::optional<PlatformSpecific> google;

    template <typename T>
    T Get(std::optional<T> PlatformSpecific::*member, const T& fallback = {}) const
    {
        return google && *google.*member ? *(*google.*member) : (general.*member).value_or(fallback);
    }

    void Fields(auto& field)
    {
        field("gameId", gameId);
        field("googleStoreUrl", googleStoreUrl);
        field("googleBundleId", googleBundleId);
        field("google", google);
        general.Fields(field);
    }
};

struct JsonObject {
    Localisations localisations;
    std::vector<Game> games;

    const Game* Find(std::string_view gameId) const
    {
        const auto found = std::ranges::find(games, gameId, &Game::gameId);
        return found != games.end() ? &*found : nullptr;
    }

    void Fields(auto& field)
    {
        field("localisations", localisations);
        field("games", games);
    }
};

// In that language, or else in English; empty where there is none.
std::string TextOf(const Localisations& localisations, std::string_view language, std::size_t index)
{
    const Localisation* texts = localisations.Find(localisations.contains(language) ? language : "english");
    return texts && index < texts->strings.size() ? texts->strings[index] : "";
}

bool IsPlainPictureName(std::string_view icon)
{
    const std::string name = ToLower(icon);
    return name.size() <= longestIconName && !name.starts_with('.') &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_.@") == name.npos &&
           (name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg"));
}

PromotedGame Promote(const Game& game, std::string_view language)
{
    const Localisations texts = game.Get(&PlatformSpecific::localisations);
    return {.gameId = game.gameId,
            .googleStoreUrl = game.googleStoreUrl,
            .googleBundleId = game.googleBundleId,
            .icon = game.Get(&PlatformSpecific::icon),
            .iconVersion = game.Get(&PlatformSpecific::iconVersion),
            .alert = game.Get(&PlatformSpecific::alert),
            .isCurrentLanguageSupported =
                std::ranges::count(game.Get(&PlatformSpecific::supportedLanguages), language) > 0,
            .title = TextOf(texts, language, 0),
            .info = TextOf(texts, language, 1),
            .extra = TextOf(texts, language, 2)};
}

} // namespace

Promotion ReadCatalogue(std::string_view json, std::string_view gameId, std::string_view language)
{
    const auto catalogue = Toolbox::JsonHelper::DeserializeJson<JsonObject>(json);
    const Game* thisGame = catalogue ? catalogue->Find(gameId) : nullptr;
    const auto isSecondOfItsId = [&catalogue](const Game& game) { return catalogue->Find(game.gameId) != &game; };
    if (!thisGame || std::ranges::any_of(catalogue->games, isSecondOfItsId))
        return {};

    Promotion promotion{TextOf(catalogue->localisations, language, 0), thisGame->Get(&PlatformSpecific::revision)};
    for (const std::string& id : thisGame->Get(&PlatformSpecific::displayedGameIds)) {
        const Game* game = catalogue->Find(id);
        if (!game || !game->Get(&PlatformSpecific::display, true))
            continue;
        if (IsPlainPictureName(game->Get(&PlatformSpecific::icon)))
            promotion.displayedGames.push_back(Promote(*game, language));
        else
            LogWarning("A promoted game is left out: its icon is not the plain name of a picture");
    }
    std::ranges::stable_partition(promotion.displayedGames, &PromotedGame::isCurrentLanguageSupported);
    return promotion;
}

} // namespace qorn::Common
