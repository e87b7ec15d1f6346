// The platform's achievements and leaderboards. Neither of this platform's stores has a service behind them, so
// every operation gives false, which callers take for "not available".
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <optional>
#include <string>

namespace qorn {

class Texture;

namespace SocialGaming {

enum class LeaderboardTimeScope { Today, Week, AllTime };

struct Player {
    std::optional<std::string> id;
    std::optional<std::string> alias;
    std::optional<std::string> name;
    bool isFriend = false;
};

struct Score {
    std::int64_t intValue = 0;
    std::optional<std::string> formattedValue;
    std::optional<std::string> playerId;
    int rank = 0;
};

using PlayerList = std::vector<Player>;
using ScoreList = std::vector<Score>;

std::string ToString(const Player& player);
std::string ToString(const Score& score);
std::string ToString(const PlayerList& players);
std::string ToString(const ScoreList& scores);

} // namespace SocialGaming

class SocialGamingSystem : public Component {
public:
    using TimeScope = SocialGaming::LeaderboardTimeScope;

    template <typename Result>
    using Action = std::function<void(bool success, const std::string& error, const Result&)>;
    using Photo = std::shared_ptr<Texture>;

    struct Settings {
        bool disabled = false;
        bool debugLogging = true;

        std::string ToString() const;
    };

    SocialGamingSystem() : Component(Stage::Never) {}

    virtual bool isDummy() const { return false; }
    virtual void Init() {}
    virtual bool IsAvailable() const { return false; }
    virtual bool IsAuthenticated() const { return false; }
    virtual bool EnableAchievementBanner() { return false; }
    virtual bool ShowLeaderboard(std::string_view /*id*/, TimeScope) { return false; }
    virtual bool ShowAchievements() { return false; }
    virtual bool GetPlayers(const std::vector<std::string>& /*ids*/, Action<SocialGaming::PlayerList>) { return false; }
    virtual bool GetPlayerPhoto(std::string_view /*id*/, Action<Photo>) { return false; }
    virtual bool GetScores(std::string_view /*id*/, TimeScope, bool /*friendsOnly*/, int /*start*/, int /*end*/,
                           Action<SocialGaming::ScoreList>)
    {
        return false;
    }
    virtual bool ReportScore(std::string_view /*id*/, std::int64_t /*score*/, std::uint64_t /*context*/)
    {
        return false;
    }
    virtual bool ReportAchievement(std::string_view /*id*/, float /*percent*/) { return false; }

    // For others to read.
    std::optional<Settings> settings;
    std::optional<std::string> authenticatedPlayerAlias;
    std::optional<std::string> authenticatedPlayerId;
    bool isInitialised = false;
    bool isAsyncOperationInProgress = false;

    Signal<bool> onInitialised;
    Signal<bool> onAuthenticated;

protected:
    void ON_INITIALISED(bool result);
    void ON_AUTHENTICATED(bool result) { onAuthenticated(result); }

    // One query of each kind may be pending. A begin step gives false for a second.
    bool GET_PLAYERS_BEGIN(Action<SocialGaming::PlayerList> action);
    bool GET_PLAYER_PHOTO_BEGIN(Action<Photo> action);
    bool GET_SCORES_BEGIN(Action<SocialGaming::ScoreList> action);
    void GET_PLAYERS_END(bool success, const std::string& error, const SocialGaming::PlayerList& players);
    void GET_PLAYER_PHOTO_END(bool success, const std::string& error, const Photo& photo);
    void GET_SCORES_END(bool success, const std::string& error, const SocialGaming::ScoreList& scores);

private:
    template <typename Result>
    bool BeginQuery(Action<Result>& pending, Action<Result> action);
    template <typename Result>
    void EndQuery(Action<Result>& pending, bool success, const std::string& error, const Result& result);

    Action<SocialGaming::PlayerList> getPlayersAction;
    Action<Photo> getPlayerPhotoAction;
    Action<SocialGaming::ScoreList> getScoresAction;
};

class DummySocialGaming : public SocialGamingSystem {
public:
    bool isDummy() const override { return true; }
};

class AndroidSocialGaming : public SocialGamingSystem {};
class GoogleSocialGaming : public SocialGamingSystem {};

// Chooses the system of the store that this build is for, and leaves its Init to the game's start-up.
class SocialGamingManager : public Component, public Single<SocialGamingManager> {
public:
    using Settings = SocialGamingSystem::Settings;

    SocialGamingManager(Settings android, Settings google) : Component(Stage::Never), android(android), google(google)
    {
    }

    static SocialGamingSystem& system() { return *comp().chosen; }

private:
    void Awake() override;

    const Settings android;
    const Settings google;
    SocialGamingSystem* chosen = nullptr;
};

} // namespace qorn
