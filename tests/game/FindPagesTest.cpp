// The news of finds on the board.
#include "board/Titles.h"
#include "engine/Engine.h"
#include "game/PopupTest.h"
#include "puzzle/PlayMode.h"
#include "puzzle/PuzzleData.h"

namespace qorn {
namespace {

using FindPagesTest = PopupTest;

// The title box last showed another section's picture, as it does when the finished section is not the one in view.
TEST_F(FindPagesTest, AFinishedSectionShowsItsOwnPicture)
{
    const struct {
        PuzzleSet set;
        int section;
        std::string picture;
    } cases[] = {{PuzzleSet::Main, MainSet::firstSection + 1, MainPictureName(MainSet::firstSection + 1)},
                 {PuzzleSet::Kids, 7, KidsPictureName(7)}};
    for (const auto& [set, section, picture] : cases) {
        SCOPED_TRACE(picture);
        Titles::comp().ChangePuzzleIllustrationTexture(MainPictureName(MainSet::firstSection));
        const PlayMode::Scoped mode(set);
        Player().LastThemedPuzzleCompleted = section;
        Visit(popupid::THEMED_SECTION_BEATEN);

        const KestruneSprite& shown = *Titles::comp().fullpicsprite;
        EXPECT_TRUE(shown.Object().IsActive());
        EXPECT_EQ(shown.meshRenderer().material.texture,
                  Engine::comp().resources.LoadTexture(fmt::format("Textures/{}", picture)));
        popup().DismissNow(PuzzleClock::Stopped); // before Continue could take the kids to their map
    }
}

} // namespace
} // namespace qorn
