// Made-up players and scores, with which to try out a leaderboard where there is no service.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qorn {

class EditorSocialGamingTestData {
public:
    enum class PlayerType { AuthenticatedPlayer, Friend, Other };

    struct Player {
        std::string alias;
        PlayerType playerType = PlayerType::Friend;
        std::string name;
        std::string id; // filled in
    };

    struct Score {
        std::string playerAlias;
        int val = 0;
        std::string playerId; // filled in
        std::string s;        // filled in: the text to display
    };

    // A filter that is absent lets everything through.
    template <typename T>
    using Filter = std::optional<std::vector<T>>;

    // Throws std::invalid_argument for an alias that two players have, or that a score has and no player.
    EditorSocialGamingTestData(std::vector<Player> players, std::vector<Score> scores);

    // Null when there is none.
    const Player* GetAuthenticatedPlayer() const;

    std::vector<Player> FindPlayers(const Filter<std::string>& ids, const Filter<PlayerType>& types) const;

    // Highest first. Ranks count from 1, and both ends are included.
    std::vector<Score> FindScores(const Filter<PlayerType>& types, int rankStart, int rankEnd) const;

private:
    std::vector<Score> ScoresOf(const std::vector<PlayerType>& types) const;

    std::vector<Player> players;
    std::vector<Score> scores;
};

} // namespace qorn
