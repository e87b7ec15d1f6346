/*
 * Holds what the social gaming services share, and picks one of them. A query starts in a BEGIN
 * method, which stores the caller's action, and finishes in the matching END method, which calls
 * that action with the result; BeginQuery and EndQuery do the work for each kind.
 * SocialGamingManager chooses the service in Awake, from the build and its settings.
 */
#include "services/gaming/SocialGaming.h"

#include "engine/SceneObject.h"
#include "services/LogText.h"
#include "support/AndroidUtils.h"

namespace qorn {
namespace SocialGaming {
namespace {

std::string Quoted(const std::optional<std::string>& text)
{
    // An absent text prints as nothing and an empty one as a pair of quotes, so the two can be
    // told apart.
    return text ? '"' + *text + '"' : "";
}

} // namespace

std::string ToString(const Player& player)
{
    return fmt::format("[SocialGaming.Player {} {} {} {}]", Quoted(player.id), Quoted(player.alias),
                       Quoted(player.name), TrueOrFalse(player.isFriend));
}

std::string ToString(const Score& score)
{
    return fmt::format("[SocialGaming.Score {} {} {} {}]", score.intValue, Quoted(score.formattedValue),
                       Quoted(score.playerId), score.rank);
}

std::string ToString(const PlayerList& players)
{
    return ListText("SocialGaming.PlayerList", players);
}

std::string ToString(const ScoreList& scores)
{
    return ListText("SocialGaming.ScoreList", scores);
}

} // namespace SocialGaming

std::string SocialGamingSystem::Settings::ToString() const
{
    return fmt::format("[SocialGamingManager.Settings: {}]", TrueOrFalse(disabled));
}

void SocialGamingSystem::ON_INITIALISED(bool result)
{
    // Set before the signal, so that a listener already finds the new state. A failure is
    // signalled too, with false.
    isInitialised = result;
    onInitialised(result);
}

template <typename Result>
bool SocialGamingSystem::BeginQuery(Action<Result>& pending, Action<Result> action)
{
    isAsyncOperationInProgress = true;
    // There is room for one waiting action of each kind. On false the new action has been dropped
    // and will not be called, while the earlier one keeps waiting.
    if (pending)
        return false;
    pending = std::move(action);
    return true;
}

template <typename Result>
void SocialGamingSystem::EndQuery(Action<Result>& pending, bool success, const std::string& error, const Result& result)
{
    // Lowered before the action runs, so the action already finds the operation finished. If no
    // action is waiting, as when an END comes twice for one query, nobody is called.
    isAsyncOperationInProgress = false;
    if (pending)
        pending(success, error, result);
    pending = nullptr;
}

bool SocialGamingSystem::GET_PLAYERS_BEGIN(Action<SocialGaming::PlayerList> action)
{
    // Each kind has its own slot, so a waiting query for players does not make one for scores
    // return false.
    return BeginQuery(getPlayersAction, std::move(action));
}

bool SocialGamingSystem::GET_PLAYER_PHOTO_BEGIN(Action<Photo> action)
{
    return BeginQuery(getPlayerPhotoAction, std::move(action));
}

bool SocialGamingSystem::GET_SCORES_BEGIN(Action<SocialGaming::ScoreList> action)
{
    return BeginQuery(getScoresAction, std::move(action));
}

void SocialGamingSystem::GET_PLAYERS_END(bool success, const std::string& error,
                                         const SocialGaming::PlayerList& players)
{
    EndQuery(getPlayersAction, success, error, players);
}

void SocialGamingSystem::GET_PLAYER_PHOTO_END(bool success, const std::string& error, const Photo& photo)
{
    EndQuery(getPlayerPhotoAction, success, error, photo);
}

void SocialGamingSystem::GET_SCORES_END(bool success, const std::string& error, const SocialGaming::ScoreList& scores)
{
    EndQuery(getScoresAction, success, error, scores);
}

void SocialGamingManager::Awake()
{
    const bool amazon = AndroidUtils::comp().isAmazonBuild;
    // The android settings and service go with the Amazon build, the google ones with every other.
    // Both choices rest on the same flag and must stay in step.
    const Settings& settings = amazon ? android : google;
    // A disabled service is replaced by a dummy, so chosen is set on every way through this
    // method.
    if (settings.disabled) {
        chosen = &Object().Add<DummySocialGaming>();
        return;
    }

    if (amazon)
        chosen = &Object().Add<AndroidSocialGaming>();
    else
        chosen = &Object().Add<GoogleSocialGaming>();
    // Only an enabled service is given these settings; the dummy keeps its own.
    chosen->settings = settings;
}

} // namespace qorn
