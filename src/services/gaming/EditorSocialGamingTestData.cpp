/*
 * Answers leaderboard queries from lists held in memory. The constructor links scores to players
 * by alias, fills in ids and display texts, and throws on data that does not fit, so the queries
 * can rely on each score having its player. FindPlayers and FindScores return copies, while
 * GetAuthenticatedPlayer points into the player list and is valid only as long as this object.
 */
#include "services/gaming/EditorSocialGamingTestData.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace qorn {
namespace {

using TestData = EditorSocialGamingTestData;

template <typename T>
bool Contains(const std::vector<T>& list, const T& value)
{
    return std::ranges::find(list, value) != list.end();
}

} // namespace

TestData::EditorSocialGamingTestData(std::vector<Player> playerList, std::vector<Score> scoreList)
    : players(std::move(playerList)), scores(std::move(scoreList))
{
    std::map<std::string, std::string> idOfAlias;
    for (Player& player : players) {
        // The id is the number of aliases seen so far: G:0, G:1 and so on. An alias already in the
        // map is not inserted again, which is how a duplicate shows.
        player.id = fmt::format("G:{}", idOfAlias.size());
        if (!idOfAlias.emplace(player.alias, player.id).second)
            throw std::invalid_argument("Two players are called " + player.alias);
    }
    for (Score& score : scores) {
        // Checked first, because operator[] would quietly add an unknown alias with an empty id.
        if (!idOfAlias.contains(score.playerAlias))
            throw std::invalid_argument("No player is called " + score.playerAlias);
        score.playerId = idOfAlias[score.playerAlias];
        score.s = fmt::format("{} : {}", score.playerAlias, score.val);
    }
}

const TestData::Player* TestData::GetAuthenticatedPlayer() const
{
    // If several players have this type, the first in the list is taken.
    const auto found = std::ranges::find(players, PlayerType::AuthenticatedPlayer, &Player::playerType);
    return found != players.end() ? &*found : nullptr;
}

std::vector<TestData::Player> TestData::FindPlayers(const Filter<std::string>& ids,
                                                    const Filter<PlayerType>& types) const
{
    std::vector<Player> found;
    for (const Player& player : players)
        if ((!ids || Contains(*ids, player.id)) && (!types || Contains(*types, player.playerType)))
            found.push_back(player);
    return found;
}

// In the order that settles a tie: others, friends, and last the player, who has one score only.
std::vector<TestData::Score> TestData::ScoresOf(const std::vector<PlayerType>& types) const
{
    std::vector<Score> found;
    // The outer loop follows this fixed order and not that of the argument, so the order of the
    // types asked for, or a repeated one, changes nothing.
    for (const PlayerType type : {PlayerType::Other, PlayerType::Friend})
        for (const Player& player : players)
            if (player.playerType == type && Contains(types, type))
                std::ranges::copy_if(scores, std::back_inserter(found),
                                     [&](const Score& score) { return score.playerId == player.id; });

    if (const Player* me = GetAuthenticatedPlayer(); me && Contains(types, me->playerType))
        if (const auto mine = std::ranges::find(scores, me->id, &Score::playerId); mine != scores.end())
            found.push_back(*mine);
    return found;
}

std::vector<TestData::Score> TestData::FindScores(const Filter<PlayerType>& types, int rankStart, int rankEnd) const
{
    std::vector<Score> ranked = types ? ScoresOf(*types) : scores;
    // The sort is stable, so equal scores keep the order they had: that of ScoresOf with a filter,
    // that of the constructor's list without.
    std::ranges::stable_sort(ranked, std::greater{}, &Score::val);

    // Ranks are cut to the list. With 5 scores, ranks 2 to 10 give first 2 and last 5, so four
    // scores; ranks 8 to 10 give first 6 and last 5, an empty range. The limit of last + 1 keeps
    // first from passing the end, and is 1 even for an empty list.
    const int last = std::clamp(rankEnd, 0, static_cast<int>(ranked.size()));
    const int first = std::clamp(rankStart, 1, last + 1);
    return {ranked.begin() + (first - 1), ranked.begin() + last};
}

} // namespace qorn
