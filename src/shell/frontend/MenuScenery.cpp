/*
 * Builds the bars, logo, glints and captions around the start menu, and leaves pointers to them in
 * public fields that FrontEnd uses to show, move and colour them. The pointers are null until
 * Create has run. The bars' places and colour slots set here are just a start: FrontEnd's
 * animation shifts each row and steps its slots from then on.
 */
#include "shell/frontend/MenuScenery.h"

#include "progress/PlayerProgress.h"
#include "shell/Renderers.h"
#include "support/TextHandler.h"
#include "ui/Under.h"

namespace qorn {
namespace {

constexpr float depth = 11;

} // namespace

void MenuScenery::Create(NuiRoot& root)
{
    const Renderers& renderers = Renderers::comp();

    // Each row starts further left than the one above, and each bar overlaps the one before. The last three of a row
    // span a tall screen; the others reach out to the left edge of a wide one.
    for (int i = 0; i < std::ssize(mainmenubackgroundbars); ++i) {
        // Columns run from -3 to 2. Bar 8, for example, is in row 1 and column -1, so it stands at
        // x 120 - 420 - 100 = -400 and y 690 - 191 = 499.
        const int row = i / barsPerRow;
        const int column = i % barsPerRow - (barsPerRow - shadesPerRow);
        const Vec2 position(120 + 420 * column - 100 * row, 690 - 191 * row);
        // Depths fall from 50 to 3 and no two are alike, so overlapping bars have a settled order.
        mainmenubackgroundbars[i] =
            Under(root, NuiPicture::Create("mainmenubackgroundbars", renderers.backgroundBlendRenderer, position,
                                           "Title_BackgroundBar.png", static_cast<float>(50 - i)));
        // Adding shadesPerRow first keeps the remainder from going negative in the columns left of
        // 0. Bar 8 gets slot 1 + 2 = 3, and the highest slot, in row 7, is 9: the last of the ten
        // cyans.
        mainmenubackgroundbarscolours[i] = row + (column + shadesPerRow) % shadesPerRow;
    }

    NuiControlRenderer& front = renderers.popupTrophyRenderer;
    logo = Under(root, NuiButton::Create("qornlogo", front, {0, 750}, "Title_Logo.png", depth));
    glint = Under(*logo, NuiPicture::Create("glint", front, {106, 192}, "Title_Sparkle.png", depth));
    glint2 = Under(*logo, NuiPicture::Create("glint2", front, {106, 192}, "Title_Sparkle.png", depth));

    NuiControlRenderer& main = renderers.mainBlendRenderer;
    googleSignIn = Under(root, NuiButton::Create("googlesignin", main, {240, 450}, "Icon_Android_A.png", depth));
    googleAchievements =
        Under(root, NuiButton::Create("googleachievements", main, {240, 450}, "Icon_AndroidController_An.png", depth));

    likethistrythese = Under(root, NuiText::Create("likethistrythese", renderers.trophyFontRenderer, {},
                                                   Message("moregamesMess"), 0.36f, Colours::white, depth));
    likethisbutton = Under(*likethistrythese, NuiButton::Create("likethistrythesebutton", front, {0, 36},
                                                                "Title_Button_MoreGames.png", depth));
    likethisbutton->SetScale(0.9f);
    likethisbutton->SetDownColour(Colours::grey);
    // The flag is set before the signal, so listeners find it already on; ReturnToStartMenu clears
    // it. The handler holds `this`, so the scenery must outlive the button and stay where it is in
    // memory.
    likethisbutton->OnClick([this] {
        Player().suppressbanners = true;
        onMoreGamesPressed();
    });
}

} // namespace qorn
