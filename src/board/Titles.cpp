/*
 * Shows the names of the sections in view and runs the title box. SwitchOnTitleBox fills the box
 * and puts it below the screen; Update then raises it frame by frame, carries the picture along
 * and fades the word rows in turn. The container's hidden state is what tells whether the box is
 * open, so CloseTitleBox hides it and Update then does no more than stop the shimmer countdown.
 * CreateTitles must come before the rest, since they use the controls it makes.
 */
#include "board/Titles.h"

#include "board/Grid.h"
#include "board/Words.h"
#include "engine/Engine.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Renderers.h"
#include "shell/Sfx.h"
#include "support/Coroutines.h"
#include "support/TextHandler.h"
#include "ui/SpriteExample.h"
#include "ui/Under.h"

#include <fmt/core.h>

namespace qorn {
namespace {

// Indexed by Heading, so the order must match that enum.
constexpr std::array headingMessages{"unlockpuzzleMess", "playpuzzleMess", "viewpuzzleMess", "continuepuzzleMess"};

constexpr Colour headingColour = Colour::FromBytes(59, 50, 163);
constexpr float boxOffScreen = -800;
constexpr float textColumn = 100; // the middle of the room beside the picture
constexpr Vec2 illustrationPlace{-215, -3};
constexpr Vec2 illustrationSize{182, 182};

std::string NamesOf(int left, int right)
{
    // An empty name is what later keeps an unused title line hidden.
    if (left == Grid::noSection)
        return {};
    const TextDataCreator& store = TextDataCreator::comp();
    return right == Grid::noSection ? store.getName(left) : store.getName(left) + "      " + store.getName(right);
}

NuiText* CreateBoxText(std::string id, NuiBaseControl& parent, Vec2 position, float scale,
                       Colour colour = Colours::black)
{
    return Under(parent,
                 NuiText::Create(std::move(id), Renderers::comp().popupFontRenderer, position, "", scale, colour, 6));
}

// The preview's rows take turns in one place, each fading in and out, a step in each tick of game time.
constexpr int shimmerTicksPerSecond = 48;
// Must stay above the number of rows, or the integer division in RowAlpha gives turns of no
// length.
constexpr int shimmerCycle = 256; // ticks

// A tick counts from a little before its moment, and the box wakes for it a little sooner still, so that the frame
// that wakes for a tick is sure to be in it, and a frame on the same beat is in the same tick however the frames fell.
constexpr double tickLead = 1e-3; // of a tick

long ShimmerTick(double time)
{
    return static_cast<long>(std::floor(time * shimmerTicksPerSecond + tickLead));
}

double TickMoment(long tick)
{
    // Half the lead early: time * 48 is then tick - lead / 2, and adding the full lead in
    // ShimmerTick lands just past the tick, so the floor gives that same tick.
    return (static_cast<double>(tick) - tickLead / 2) / shimmerTicksPerSecond;
}

// With 5 rows a turn is 255 / 5 = 51 ticks. Row 1 starts at tick 51, so at tick 55 it is 4 ticks
// in and has alpha 4 / 8 = 0.5; at tick 97 it has 4 ticks to go and is at 0.5 again. Before its
// turn the difference is negative and clamps to 0.
float RowAlpha(int row, int rows, long tick)
{
    constexpr int longestShowing = 51;
    constexpr float fadeTicks = 8;

    const int turn = (shimmerCycle - 1) / rows;
    const int inTurn = static_cast<int>(tick % shimmerCycle) - turn * row;
    // With fewer rows the turns are longer than this, and the row stays dark for what is left of
    // its turn.
    if (inTurn >= longestShowing)
        return 0;
    return std::clamp(static_cast<float>(std::min(inTurn, turn - 1 - inTurn)) / fadeTicks, 0.0f, 1.0f);
}

// The section must be complete, the board out of name mode, and the player's recorded time longer
// than the section's target.
bool DeservesTimeTrial(int section)
{
    return Player().IsSectionComplete(section) && !Words::comp().nameMode &&
           Player().getPuzzleTime(section) > TextDataCreator::comp().getTTTime(section);
}

} // namespace

void Titles::CreateTitles(NuiRoot& root)
{
    for (NuiText*& title : puzzleTitle) {
        title = Under(root, NuiText::Create("label", Renderers::comp().fontRenderer, {}, "", 0.5f, Colours::black, 11));
    }
    Recolour();
    // The titles have no text yet; updateGridTitles brings them back.
    SetTitlesHidden(true);
    CreateTitleBox(root);
    CreatePuzzleIllustrationSprite();
}

void Titles::CreateTitleBox(NuiRoot& root)
{
    const Renderers& renderers = Renderers::comp();
    NuiContainer& box = NuiContainer::Create("titleboxContainer", {0, boxOffScreen});
    box.SetParent(root);
    titleboxContainer = &box;

    titleboxbackground = Under(box, NuiPicture::Create("titleboxbackground", renderers.popupBlendRenderer, {0, -6},
                                                       "PuzzleSectionBox_A.png", 6));
    titleboxTitle = CreateBoxText("titleboxTitle", box, {textColumn, 92}, 0.33f, headingColour);
    titleboxnametext = CreateBoxText("titleboxnametext", box, {textColumn, 64}, 0.45f);
    titleboxCost = CreateBoxText("titleboxCost", box, {textColumn, 20}, 0.35f);
    // Made without text or place; updateWordLabelsOnTitle gives them both each time the box opens.
    for (NuiText*& label : titleboxwordLabel)
        label = CreateBoxText("titleboxwordLabel", box, {}, TitlePreviewLayout::scale);

    NuiButton& close =
        NuiButton::Create("titleboxxButton", renderers.popupTrophyRenderer, {-305, 86},
                          "PuzzleSectionBox_Close_Button_A.png", "PuzzleSectionBox_Close_Button_Ap.png", 0);
    close.SetParent(box);
    close.SetScale(0.75f);
    close.OnClick([this] {
        Sfx::Play("xbutton");
        CloseTitleBox();
    });

    NuiButton& play = NuiButton::Create("titleboxtickButton", renderers.popupBlendRenderer, {textColumn, -54},
                                        "PuzzleSectionBox_Play_Button_A.png", "PuzzleSectionBox_Play_Button_Ap.png", 5);
    play.SetParent(box);
    play.OnClick([this] { PressPlay(); });
    CreateBoxText("titleboxplaytext", play, {0, 32}, 0.55f, Colours::white)->SetText(Message("simpleplayMess"));

    // Done last, so that the recursion reaches every control added above.
    box.SetHiddenRecursive(true);
}

void Titles::CreatePuzzleIllustrationSprite()
{
    fullpicsprite = &SpriteExample::comp().FullPictureSpriteToClone->Clone("fullpicsprite");
    fullpicsprite->minUV = {0.01f, 0.01f};
    fullpicsprite->maxUV = {0.99f, 0.99f};
    HideIllustration();
}

void Titles::ChangePuzzleIllustrationTexture(std::string_view texname)
{
    // The picture is left as it was, on or off.
    if (PlayMode::comp().goMode)
        return; // quick levels have none

    fullpicsprite->meshRenderer().material.texture =
        Engine::comp().resources.LoadExpectedTexture(fmt::format("Textures/{}", texname));
    fullpicsprite->size = illustrationSize;
    fullpicsprite->Initialise();
    fullpicsprite->Object().SetActive(true);
    StartTask(Toolbox::Coroutines::UnloadUnusedAssets(1));
}

void Titles::updateGridTitles()
{
    const auto [first, right, below, belowRight] = Grid::comp().validGrids;
    if (first == Grid::noSection)
        return;
    // Both texts are set before SetTitlesHidden at the end, which decides by whether a title is
    // empty.
    puzzleTitle[0]->SetText(NamesOf(first, right));
    puzzleTitle[1]->SetText(NamesOf(below, belowRight));

    const auto place = [](NuiText& title, float top, float scale) {
        title.SetLocalPositionY(ListOffset() + top);
        title.SetScale(scale);
    };
    // Two rows of sections need two small lines. A single row uses the first line alone, smaller
    // when it holds two names than when it holds one.
    if (below != Grid::noSection) {
        place(*puzzleTitle[0], -241, 0.35f);
        place(*puzzleTitle[1], -266, 0.35f);
    } else if (right != Grid::noSection) {
        place(*puzzleTitle[0], -251, 0.45f);
    } else {
        place(*puzzleTitle[0], PlayMode::comp().kidsMode ? -246 : -250, 0.5f);
    }
    SetTitlesHidden(false);
}

void Titles::SetTitlesHidden(bool hidden)
{
    for (NuiText* title : puzzleTitle)
        title->SetHidden(hidden || title->text().empty());
}

void Titles::Recolour()
{
    for (NuiText* title : puzzleTitle)
        title->SetColour(CurrentPalette().puzzletitlecol);
}

std::string Titles::PriceText(int cost, bool inCoins)
{
    // Coins have one form. Tokens are plural from 2 up.
    return fmt::format("{} {}", cost, Message(inCoins ? "coinsMess" : cost > 1 ? "tokensMess" : "tokenMess"));
}

void Titles::SwitchOnTitleBox(Heading heading, int cost, bool inCoins)
{
    const bool kids = PlayMode::comp().kidsMode;
    const int section = Grid::comp().CurrentSection();

    titleboxContainer->SetHiddenRecursive(false);
    // Put back to the start each time, so a box that is opened again rises from below instead of
    // appearing at its old height.
    titleboxContainer->SetLocalPositionY(boxOffScreen);
    titleboxaimYco = kids ? -388 : -322;

    ChangePuzzleIllustrationTexture(kids ? KidsPictureName(section) : MainPictureName(section));
    titleboxTitle->SetText(Message(headingMessages[static_cast<std::size_t>(heading)]));
    titleboxnametext->SetText(TextDataCreator::comp().getName(section));
    // In kids mode the price is left out whatever the cost.
    titleboxCost->SetText(cost == 0 || kids ? "" : Message("costMess") + " " + PriceText(cost, inCoins));
    updateWordLabelsOnTitle();
}

void Titles::updateWordLabelsOnTitle()
{
    const Words& words = Words::comp();
    const bool locked = Player().IsThisPuzzleLocked(Grid::comp().CurrentSection());
    // A locked section is laid out with 0 words, so its preview lists none.
    preview = LayOutTitlePreview(locked ? 0 : words.numWords(), words.WidthOf());
    for (int i = 0; i < maxWordLabels; ++i) {
        titleboxwordLabel[i]->SetHidden(i >= preview.labels);
        titleboxwordLabel[i]->SetLocalPosition(preview.positions[i]);
        // Dress looks the word up with a bounds check that throws, so labels beyond the layout
        // must not reach it.
        if (i < preview.labels)
            words.Dress(*titleboxwordLabel[i], i);
    }
}

void Titles::CloseTitleBox()
{
    titleboxContainer->SetHiddenRecursive(true);
    HideIllustration();
    // Stamped on each close, whether by the close button, by play or by another caller.
    titleboxdismissedtime = Time().time;
}

bool Titles::BoxCovers(Vec2 point) const
{
    // The test for a showing box comes first: a closed box covers nothing, though its background
    // keeps its position.
    return IsBoxShowing() && Rect::Around(titleboxbackground->position(), titleboxbackground->size()).Contains(point);
}

// Closes the box, then either queues a popup and stops there, or goes on to start the puzzle. The
// early returns leave SetPuzzleMode uncalled. At difficulty 0 outside kids mode there is neither a
// time trial offer nor a picture signal, and the puzzle starts at once.
void Titles::PressPlay()
{
    Sfx::Play("select");
    CloseTitleBox();

    Grid& grid = Grid::comp();
    const int section = grid.CurrentSection();
    if (PlayMode::comp().kidsMode) {
        grid.RefreshWindow();
        if (Player().IsSectionComplete(section))
            return Popup::comp().QueueAPopup(popupid::KIDS_REPLAY_PUZZLE);
    } else if (Player().difficulty > 0) {
        if (DeservesTimeTrial(section))
            return Popup::comp().QueueAPopup(popupid::PUZZLE_TIME_TRIAL);
        const std::string picture = MainPictureName(section);
        const GridCell place = MainSet::shape.PlaceOf(section);
        LogInfo("Picture to share: {}.png (column {}, row {}, section {})", picture, place.x, place.y, section);
        // Sent before the switch to puzzle mode, so listeners still run in the mode the box was
        // shown in.
        onSharePictureWanted(picture);
    }
    grid.SetPuzzleMode();
}

void Titles::Update()
{
    // The pointer is tested first because IsBoxShowing dereferences it, and Update may run before
    // CreateTitles.
    if (!titleboxContainer || !IsBoxShowing())
        return nextShimmer.Stop();

    // A quarter of the way in each frame.
    const float y = titleboxContainer->localPositionY();
    // From -800 towards -322 the first step is 478 / 4 = 119.5, the next about 89.6. Once less
    // than 4 units remain the step is under 1 and the box snaps to its aim; by quarters alone it
    // would creep on without settling.
    const float step = (titleboxaimYco - y) / 4;
    titleboxContainer->SetLocalPositionY(std::abs(step) < 1 ? titleboxaimYco : y + step);

    // The picture is a scene object and not a child of the box, so it has to be moved along by
    // hand.
    fullpicsprite->Object().localPosition = titleboxContainer->localPosition() + illustrationPlace;
    fullpicsprite->Object().SetActive(true);
    Shimmer();
}

void Titles::Shimmer()
{
    const long now = ShimmerTick(Time().time);
    // The labels are one flat run, row after row. Each pass takes its row's words off the front,
    // so the counts in wordsPerRow must add up to no more than the labels there are.
    std::span labels(titleboxwordLabel.data(), titleboxwordLabel.size());
    for (int row = 0; row < preview.rows; ++row) {
        const float alpha = RowAlpha(row, preview.rows, now);
        for (NuiText* label : labels.first(preview.wordsPerRow[row]))
            label->SetColour(label->colour().WithAlpha(alpha));
        labels = labels.subspan(preview.wordsPerRow[row]);
    }

    // Between the fades the rows stand still, and the game may rest until the next one begins.
    const auto changesBy = [&](long tick) {
        for (int row = 0; row < preview.rows; ++row)
            if (RowAlpha(row, preview.rows, tick) != RowAlpha(row, preview.rows, now))
                return true;
        return false;
    };
    // RowAlpha repeats after a full cycle, so a search of 256 ticks is enough: if nothing differs
    // from now in that span, nothing will later. That is the case with no rows, and the countdown
    // stops.
    for (long tick = now + 1; tick <= now + shimmerCycle; ++tick)
        if (changesBy(tick))
            return nextShimmer.Start(TickMoment(tick) - Time().time);
    nextShimmer.Stop();
}

} // namespace qorn
