/*
 * Covers the bookkeeping of pending score and player queries, and the made-up leaderboard data
 * used in the editor. The first test begins queries and delivers the answers by hand; the second
 * filters and cuts a small ranked list.
 */
#include "services/gaming/EditorSocialGamingTestData.h"
#include "services/gaming/SocialGaming.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

TEST(GameServices, OneQueryOfEachKindMayBePending)
{
    // The using declarations make these members of the base class callable from the test.
    struct : SocialGamingSystem {
        using SocialGamingSystem::GET_PLAYERS_BEGIN, SocialGamingSystem::GET_SCORES_BEGIN;
        using SocialGamingSystem::GET_SCORES_END;
    } system;
    std::string heard;
    const auto note = [&](bool, const std::string&, const auto& list) { heard += SocialGaming::ToString(list); };

    EXPECT_TRUE(system.GET_SCORES_BEGIN(note));
    EXPECT_TRUE(system.GET_PLAYERS_BEGIN(note));
    EXPECT_FALSE(system.GET_SCORES_BEGIN(note));
    EXPECT_TRUE(system.isAsyncOperationInProgress);
    // The same answer arrives twice but is heard once, so the first delivery must use up the
    // pending callback.
    for (int answer = 0; answer < 2; ++answer)
        system.GET_SCORES_END(true, "", {{.intValue = 5, .formattedValue = "five", .rank = 1}});
    EXPECT_EQ(heard, R"([SocialGaming.ScoreList [SocialGaming.Score 5 "five"  1] ])");
}

TEST(GameServices, MadeUpScoresAreRankedAndCut)
{
    using Data = EditorSocialGamingTestData;
    using enum Data::PlayerType;
    // Ids are "G:" and the player's index. With 70 points, G:1 is first, so ranks 2 to 3 leave it
    // out. A range whose start lies past its end is empty, and a repeated player name throws.
    const Data data({{"me", AuthenticatedPlayer}, {"pal"}, {"stranger", Other}},
                    {{"me", 60}, {"pal", 70}, {"stranger", 60}});
    const auto board = [&](const Data::Filter<Data::PlayerType>& types, int from, int to) {
        std::string ids;
        for (const Data::Score& score : data.FindScores(types, from, to))
            ids += score.playerId;
        return ids;
    };
    EXPECT_EQ(board({}, 2, 3), "G:0G:2");
    EXPECT_EQ(board(std::vector{AuthenticatedPlayer, Other}, 0, 9), "G:2G:0");
    EXPECT_EQ(board({}, 5, 2), "");
    EXPECT_THROW(Data({{"twin"}, {"twin"}}, {}), std::invalid_argument);
}

} // namespace
} // namespace qorn
