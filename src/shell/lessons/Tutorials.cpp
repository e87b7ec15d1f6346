// Tutorials: the queue, the box and the life of a lesson.
#include "shell/lessons/Tutorials.h"

#include "board/Grid.h"
#include "board/Words.h"
#include "engine/Engine.h"
#include "popups/Popup.h"
#include "popups/PopupControls.h"
#include "progress/Edition.h"
#include "progress/PlayerProgress.h"
#include "puzzle/PlayMode.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Example.h"
#include "shell/Renderers.h"
#include "shell/Sfx.h"
#include "shell/hud/Info.h"
#include "support/TextHandler.h"
#include "ui/Under.h"

namespace qorn {
namespace {

using enum tutorialid;
using enum tutorialstatus;
using Shows = Lesson::Shows;

constexpr float boxStartX = -600;
constexpr float boxRestX = 0;

// The text is centred in the white part of the box.
constexpr float textMiddle = -48;
constexpr float textScale = 0.48f;
constexpr float lineHeight = 100 * textScale;

// In the second section.
constexpr Placement taxi{{3, 1}, {0, 1}};

// The mystery lesson's word: the one on its tiles, or else the section's first mystery word. The lesson quotes it as
// the list shows it, so that both hide the same letters.
const PuzzleWord& MysteryExample()
{
    // Static, because a reference to it may be returned and has to outlive the call.
    static const PuzzleWord none;
    const std::vector<PuzzleWord>& words = TextDataCreator::comp().Puzzle(Lesson::secondSection).words;
    const auto onTiles = std::ranges::find(words, taxi, &PuzzleWord::place);
    if (onTiles != words.end() && onTiles->IsMystery())
        return *onTiles;
    // The word on the tiles counts only if it is a mystery word. Otherwise the first mystery word
    // is taken, then the plain word on the tiles, and the empty one if the tiles hold no word
    // either.
    const auto mystery = std::ranges::find_if(words, &PuzzleWord::IsMystery);
    return mystery != words.end() ? *mystery : onTiles != words.end() ? *onTiles : none;
}

std::string TextOf(const Lesson& row)
{
    if (row.shows == Shows::TaxiTaps) {
        const PuzzleWord& example = MysteryExample();
        return Message(row.text) + example.display + Message("lessontext12bMess") + example.text +
               Message("lessontext12cMess");
    }
    // The order decides: in kids mode the kids text wins, even in an edition without token
    // top-ups. A row that lacks the special text falls through to its usual one.
    if (PlayMode::comp().kidsMode && !row.kidsText.empty())
        return Message(row.kidsText);
    if (!Edition::Current().tokenTopUps && !row.noTopUpsText.empty())
        return Message(row.noTopUpsText);
    return Message(row.text);
}

// Runs just before PLAY_NEWLY_OPENED is queued, so that the section it speaks of is on screen by
// the time its box comes.
void ZoomInOnSecondSection()
{
    Grid& grid = Grid::comp();
    grid.MoveWindowTo(MainSet::shape.Origin(Lesson::secondSection));
    grid.zoom.ZoomIn();
    grid.updateValidGrids();
    grid.getGridLetters();
}

// A player of a quick level who has not touched the letters for a while is reminded of hints.
double SecondsUntilStuck()
{
    // With ShowGoHintPopup set the player gets 60 seconds, otherwise 30. SeemsStuck takes exactly
    // 0 as time being up.
    return Grid::comp().timesincegridtouched.Left(Player().ShowGoHintPopup ? 60 : 30);
}

bool SeemsStuck()
{
    return PlayMode::comp().goMode && SecondsUntilStuck() == 0;
}

} // namespace

// Must run before a lesson is queued or processed, as those methods use the container unchecked.
// Update does check the container, which also covers the finger picture because that is made
// before it.
void Tutorials::CreateTutorial(NuiRoot& root)
{
    indexfingerscroll = Under(root, NuiPicture::Create("indexfingerscroll", Renderers::comp().gridBlendRenderer, {},
                                                       "FingerTouchPointScroll_An.png", 5));

    tutorialContainer = Under(root, NuiContainer::Create("tutorialContainer", {boxStartX, Lesson::usualY}));
    hands.Create(*tutorialContainer); // first, so that they reach out from behind the box
    CreateBox();
    HideBox();
    rewards.Create(root);
}

void Tutorials::CreateBox()
{
    NuiControlRenderer& pictures = Renderers::comp().popupBlendRenderer;
    NuiControlRenderer& font = Renderers::comp().popupFontRenderer;

    tutorialbackground = &NuiPicture::Create("tutorialfadebackground", pictures, {}, "TutorialBox_A.png", 5);
    tutorialTitle = &NuiText::Create("tutorialTitle", font, {0, 160}, Message("tutorialtext8Mess"), 0.6f,
                                     CurrentPalette().popuptextcol, 4);
    tutorialtext1 = &NuiFlowingText::Create("tutorialtext1", font, {}, 460, "", textScale, PopupColours::ink, 5);
    xButton = &NuiButton::Create("tutorialxbutton", pictures, {205, 130}, "Button_X_An.png", "Button_X_Ap.png", 4);
    xButton->OnClick([this] {
        Sfx::Play("xbutton");
        processXButtonPress();
    });

    // Everything hangs from the container, so one call moves or hides the whole box. HideBox
    // therefore has to come after this.
    for (NuiBaseControl* part :
         std::initializer_list<NuiBaseControl*>{tutorialbackground, tutorialTitle, tutorialtext1, xButton})
        part->SetParent(tutorialContainer);
}

// Only appends. processTutorial takes from the front when no lesson is running, so a lesson queued
// during another one begins after that has finished.
void Tutorials::QueueATutorial(tutorialid lesson)
{
    tutorialContainer->SetLocalPositionY(Lesson::Of(lesson).y);
    if (Player().hintson || lesson == TWO_FINGER_SCROLL || lesson == PINCH_FOR_MAP)
        tutorialQueue.Push(lesson);
}

// Takes one step of the lesson's life in each call. For a lesson that no popup interrupts, the
// first call begins it, the second shows the box and plays the sound, the third zeroes the timer
// and the fourth starts to slide the box in.
void Tutorials::processTutorial()
{
    // Triggers are looked at only between lessons, so their timers stand still while one is
    // running.
    if (!doingTutorial) {
        LookToSeeIfATutorialShouldBeStarted();
        if (!tutorialQueue.empty())
            Begin(tutorialQueue.Take(0));
        return;
    }
    // Status and timer are left as they are, so the lesson resumes where it was once the popup has
    // gone.
    if (Popup::comp().doingPopup)
        return HideBox();
    if (!IsShowing())
        ShowBox();
    // The other stages move on by themselves in the next call, so they need another frame.
    if (tutorialStatus != WAITING_FOR_INPUT)
        Wake().StayAwake();

    switch (tutorialStatus) {
    case PRESTART:
        Sfx::Play("whoosh");
        tutorialStatus = START;
        return;
    case START:
        // Zeroed here and not in Begin, so that the gesture starts from its beginning when the box
        // starts to slide.
        tutorialTimer = 0;
        tutorialStatus = WAITING_FOR_INPUT;
        return;
    case WAITING_FOR_INPUT: return WaitForInput();
    // A press of the X only sets this status. The clearing up is done here, in a later call, and a
    // sequel begins in the call after that at the earliest.
    case DISMISS_POPUP: return Finish();
    }
}

// Leaves the box hidden, and the next call of processTutorial shows it. The puzzle clock is
// stopped already.
void Tutorials::Begin(tutorialid lesson)
{
    doingTutorial = true;
    tutorialID = lesson;
    tutorialStatus = PRESTART;
    Example::comp().updateTimeFlag = false;

    const Lesson& row = Lesson::Of(lesson);
    tutorialtext1->SetText(TextOf(row));
    // Raises the top of the text by half its height, so the text has to be set before its lines
    // are counted. Three lines of 48 give -48 + 72 = 24.
    tutorialtext1->SetLocalPositionY(textMiddle + lineHeight * static_cast<float>(tutorialtext1->LineCount()) / 2);
    tutorialContainer->SetLocalPositionX(boxStartX);
    Wake().StayAwake();
}

// Also after a popup, which starts the clock and switches the game's controls on as it goes.
void Tutorials::ShowBox()
{
    // This brings back all the parts, the hands and the X button included. The empty pose and the
    // hiding of the X therefore have to come after it.
    tutorialContainer->SetHiddenRecursive(false);
    hands.Show({});
    Example::comp().updateTimeFlag = false;
    // Finish undoes this. The board is switched on again below, which must follow this call or it
    // would be switched off with the rest.
    Popup::comp().DisableLotsOfButtons();

    // This one is closed by doing what it says.
    if (tutorialID == PLAY_NEWLY_OPENED) {
        xButton->SetHidden(true);
        Grid::comp().gridContainer->SetDisabledRecursive(false);
        Grid::comp().gridtouch->SetDisabledRecursive(false);
    }
}

void Tutorials::HideBox()
{
    tutorialContainer->SetHiddenRecursive(true);
}

void Tutorials::WaitForInput()
{
    // The wheel, M and a pinch still open the map under this box, and then it has been followed.
    if (tutorialID == PINCH_FOR_MAP && Grid::comp().IsHeadingForMap())
        return processXButtonPress();

    constexpr float leastSlide = 4;
    const float x = tutorialContainer->localPositionX();
    // Covers a fifth of the remaining way in each frame, but at least 4 units: -600, -480, -384
    // and so on. From -20 onwards the least step takes over, and the outer minimum stops the box
    // exactly at its resting place.
    tutorialContainer->SetLocalPositionX(std::min(x + std::max((boxRestX - x) / 5, leastSlide), boxRestX));

    tutorialTimer += Time().deltaTime;
    Demonstrate(Lesson::Of(tutorialID).shows);
}

// Works out the hand's pose for this moment and lets it drive the board's selection, so that the
// letters light up as if the hand had touched them. Called in each frame in which the lesson
// waits.
void Tutorials::Demonstrate(Shows gesture)
{
    Grid& grid = Grid::comp();
    const auto onWord = [&](auto mime, const std::optional<Placement>& word) -> Pose {
        if (!word || grid.IsHeadingForMap())
            return {};
        // The hands are children of the box, so the cells are measured from it. While the box
        // slides this changes in each frame, and the hand stays on the word.
        const Vec2 origin = tutorialContainer->localPosition();
        return mime(tutorialTimer,
                    {*word, grid.PointOfCell(word->start) - origin, grid.PointOfCell(word->end) - origin});
    };

    Pose pose;
    switch (gesture) {
    // The word is looked up afresh in each frame. Once it is no longer findable, the hand goes to
    // another one, or gets an empty pose if there is none.
    case Shows::Taps: pose = onWord(Mime::Taps, FindAnUnfoundWord()); break;
    case Shows::TaxiTaps: pose = onWord(Mime::Taps, MysteryExample().place); break;
    case Shows::Drag: pose = onWord(Mime::Drag, FindAnUnfoundWord()); break;
    case Shows::Scroll: pose = Mime::Scroll(tutorialTimer); break;
    // A premium player gets no pinching hand. FlashButtons flashes the map button instead.
    case Shows::Pinch: pose = Player().Premium ? Pose{} : Mime::Pinch(tutorialTimer); break;
    // The remaining kinds have no gesture, and the selection is left alone.
    default: return;
    }

    Wake().StayAwake(); // the hand stops now and then within a gesture
    hands.Show(pose, Player().Premium);
    if (pose.marked)
        grid.selection.Mark(*pose.marked);
    else
        grid.selection.Clear();
}

std::optional<Placement> Tutorials::FindAnUnfoundWord()
{
    // The box covers the foot of the board, so a word down the left edge is second best.
    for (const GridCell limit : {GridCell{MainSet::sectionSide, 6}, GridCell{3, MainSet::sectionSide}}) {
        // Both ends have to be inside. A word from {0, 2} to {0, 7} fails the first limit, as 7 is
        // not below 6, but its column is below 3, so the second pass can take it.
        const auto inside = [limit](GridCell cell) { return cell.x < limit.x && cell.y < limit.y; };
        for (const ListedWord& entry : Words::comp().wordList)
            if (entry.IsFindable() && inside(entry.place.start) && inside(entry.place.end))
                return entry.place;
    }
    return std::nullopt;
}

void Tutorials::processXButtonPress()
{
    // A second press before Finish has run is ignored, or the sequel would be queued twice.
    if (!doingTutorial || tutorialStatus == DISMISS_POPUP)
        return;
    tutorialStatus = DISMISS_POPUP;
    // Finish reads this to set the clock going again, which is not wanted when the board is
    // leaving for the map.
    restartTimerFlag = !Grid::comp().IsHeadingForMap();
    Grid::comp().selection.Clear();

    const tutorialid next = Lesson::Of(tutorialID).next;
    if (next == NONE)
        return;
    if (next == PLAY_NEWLY_OPENED) {
        // Outside the main puzzle there is no second section to show, so the chain ends here.
        if (!PlayMode::comp().IsMain())
            return;
        ZoomInOnSecondSection();
    }
    QueueATutorial(next);
}

void Tutorials::HideLesson()
{
    if (!doingTutorial)
        return;
    Grid::comp().selection.Clear();
    // Finishes at once, without waiting for processTutorial. Unless the X had been pressed
    // already, restartTimerFlag is false and the clock stays stopped.
    Finish();
}

void Tutorials::Finish()
{
    Popup::comp().restoreDisabledButtons();
    HideBox();
    doingTutorial = false;
    tutorialStatus = START;
    // The flag is cleared as it is read, so that it cannot start the clock after a later lesson.
    Example::comp().updateTimeFlag = std::exchange(restartTimerFlag, false);
}

void Tutorials::Update()
{
    if (!tutorialContainer)
        return;
    MarkScrollingFinger();
    FlashButtons();
    rewards.Step(Time().deltaTime);
    if (rewards.InFlight() > 0)
        Wake().StayAwake(); // a reward may wait a while before it flies
}

void Tutorials::MarkScrollingFinger()
{
    const Grid& grid = Grid::comp();
    const bool scrolling = grid.scrollmode && !grid.IsHeadingForMap();
    indexfingerscroll->SetHidden(!scrolling);
    if (!scrolling)
        return;
    const Renderers& renderers = Renderers::comp();
    // The touch is in the reference camera's world but the picture is drawn by the grid's
    // renderer, so the point goes by way of screen pixels into the grid camera's world.
    const Vec2 pixel = renderers.referenceCamera.WorldToScreen(grid.scrollmodetouchingpos);
    indexfingerscroll->SetLocalPosition(renderers.gridCamera.camera.ScreenToWorld(pixel));
}

// Worked out afresh in each frame, so that none is left flashing however its lesson ends.
void Tutorials::FlashButtons()
{
    using enum Shows;
    // Nothing flashes for a lesson before it waits for input or after its X has been pressed.
    const Shows shows = doingTutorial && tutorialStatus == WAITING_FOR_INPUT ? Lesson::Of(tutorialID).shows : Nothing;

    Info& hud = Info::comp();
    hud.flashHints = shows == HintButton || shows == PowerUpButtons || SeemsStuck();
    // Set to the time that is left, so that it falls due just as SeemsStuck turns true.
    if (PlayMode::comp().goMode)
        stuck.Start(SecondsUntilStuck());
    else
        stuck.Stop();
    hud.flashGoldenGrid = shows == RevealButton || shows == PowerUpButtons;
    hud.flashPause = shows == PauseButton;
    hud.flashMapViewButton = shows == Pinch && Player().Premium;

    HudButtons& bar = Grid::comp();
    bar.flashProgress = shows == ProgressButton;
    bar.flashVC = shows == CoinsButton;
    bar.flashTime = shows == TimeButton;
    bar.flashTokens = shows == TokensButton;
}

} // namespace qorn
