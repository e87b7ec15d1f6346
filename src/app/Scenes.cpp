#include "app/Scenes.h"

#include "app/AdsWiring.h"
#include "app/App.h"
#include "app/PanelWiring.h"
#include "app/PrivacyWiring.h"
#include "app/ProgressWiring.h"
#include "app/ServicesWiring.h"
#include "board/Grid.h"
#include "board/Titles.h"
#include "board/Words.h"
#include "popups/Popup.h"
#include "puzzle/TextDataCreator.h"
#include "shell/AndroidQuit.h"
#include "shell/FrontEnd.h"
#include "shell/Music.h"
#include "shell/RateThisApp.h"
#include "shell/Renderers.h"
#include "shell/Sfx.h"
#include "shell/boot/Boot.h"
#include "shell/boot/DataDownload.h"
#include "shell/boot/Splash.h"
#include "shell/frontend/BackgroundCulling.h"
#include "shell/hud/Info.h"
#include "shell/lessons/Tutorials.h"
#include "standins/RatingStandIns.h"
#include "support/AndroidUtils.h"
#include "support/Data.h"
#include "ui/CompoundTexture.h"
#include "ui/CustomInput.h"
#include "ui/Touch_gestures.h"
#include "ui/canvas/Canvas.h"

namespace qorn {
namespace {

constexpr std::array effectNames{"select",     "selectletter", "InCorrect1",    "zoom",       "xbutton",
                                 "backbutton", "whoosh",       "questprogress", "fanfare1",   "fanfare2",
                                 "fanfare3",   "nut_pickup1",  "nut_pickup2",   "nut_pickup3"};
constexpr std::array musicNames{"music1", "music2"};
constexpr float secondsToSettle = 2; // a screen's fades and first animations are over

// The puzzle tables take some milliseconds to read, which other cores can spend while the window and the splash are
// made.
PuzzleTablesInAdvance& ReadPuzzlesInAdvance(App& app)
{
    return app.Own<PuzzleTablesInAdvance>(Data::GetText(MainSet::table), Data::GetText(KidsSet::table),
                                          Data::GetText(QuickSet::table));
}

void BuildBootScene(App& app)
{
    AndroidUtils& build = AndroidUtils::comp();
    build.bundleid = app.settings.Section("build").GetString("bundleId", build.bundleid);
    build.isAmazonBuild = app.settings.Section("build").GetBool("amazon");

    const Settings remote = app.settings.Section("remoteData");
    DataDownload::Store store{remote.GetString("testBucketUrl"), remote.GetString("liveBucketUrl")};
    store.versionTimeOutSeconds = remote.GetFloat("versionTimeOutSeconds", store.versionTimeOutSeconds);
    store.dataTimeOutSeconds = remote.GetFloat("dataTimeOutSeconds", store.dataTimeOutSeconds);

    LoadPrivacyConfig(app);
    Spawn<Splash>("Splash");
    Spawn<DataDownload>("DataDownload", std::move(store), DataAsset{.android = DataListAsset{"QornData"}});
    Spawn<Boot>("Boot", remote.GetBool("skip"));
}

std::vector<AudioClip> LoadClips(std::span<const char* const> names)
{
    std::vector<AudioClip> clips;
    for (const char* name : names) {
        if (std::optional<AudioClip> clip = Engine::comp().resources.LoadClip(name))
            clips.push_back(std::move(*clip));
        else
            LogError("The sound \"{}\" is missing", name);
    }
    return clips;
}

// The splash has read the main atlas already, and reading its descriptor again would hold up the first frame.
std::shared_ptr<TextureAtlasAsset> MainAtlas()
{
    if (const Splash* splash = Splash::instance(); splash && splash->Atlas())
        return splash->Atlas();
    return TextureAtlasAsset::Load("Atlas");
}

void SpawnSound()
{
    std::vector<ObjectListAsset::NamedObject> effects;
    for (const AudioClip& clip : LoadClips(effectNames))
        effects.push_back({clip.name, clip});
    Spawn<Sfx>("Sfx", ObjectListAsset(std::move(effects)));
    Spawn<Music>("Music", LoadClips(musicNames));
}

// Opening the sound device loads libraries that would hold up the first screen, so it waits for that screen.
void OpenSoundOnceShown()
{
    Example& game = Example::comp();
    game.Listen(game.onSplashRemoved, [] { Host().audio.Open(); });
}

void SpawnScreens(App& app)
{
    Spawn<Grid>("Grid");
    Spawn<Words>("Words");
    Spawn<Titles>("Titles");
    Spawn<Info>("Info");
    Spawn<Tutorials>("Tutorials");
    Spawn<Popup>("Popup");
    Spawn<FrontEnd>("FrontEnd", !app.settings.Section("moreGames").GetString("catalogueUrl").empty());
    Spawn<BackgroundCulling>("BackgroundCulling");
}

void SpawnDialogUsers()
{
    auto& dialogs = Spawn<StandInDialogs>("StandInDialogs");
    Spawn<AndroidQuit>("AndroidQuit", dialogs);
    Spawn<RateThisApp>("RateThisApp", dialogs);
    Spawn<AndroidReview>("AndroidReview", Spawn<StandInReviewService>("StandInReviewService"));
}

Task ReturnFreedMemoryOnceDrawn()
{
    co_await RealSeconds(secondsToSettle);
    Host().device.ReturnFreedMemory();
}

// Building the screens, the board on its first showing and each popup's pages free much of what they took; the heap
// would keep that. After a run of popups the memory is given back once, when the last has settled.
void WireFreedMemory()
{
    Example& game = Example::comp();
    game.Listen(game.onSplashRemoved, [&game] { game.StartTask(ReturnFreedMemoryOnceDrawn()); });
    Popup& popup = Popup::comp();
    popup.Listen(popup.onDismissed, [&popup, settling = TaskHandle()]() mutable {
        settling.Stop();
        settling = popup.StartTask(ReturnFreedMemoryOnceDrawn());
    });
    FrontEnd& frontEnd = FrontEnd::comp();
    frontEnd.Listen(frontEnd.onStatusChanged, [&frontEnd, boardShown = false]() mutable {
        if (boardShown || Example::comp().gameStatus == GameStatus::START_MENU)
            return;
        boardShown = true;
        frontEnd.StartTask(ReturnFreedMemoryOnceDrawn());
    });
}

void BuildMainScene(App& app, PuzzleTablesInAdvance& puzzles)
{
    // The overlay and the screens share one font.
    const std::shared_ptr<FontSheetAsset> font = FontSheetAsset::Load("Font");
    Spawn<CanvasOverlay>("CanvasOverlay", font);
    Spawn<CustomInput>("CustomInput");
    Spawn<Touch_gestures>("Touch_gestures");
    Spawn<Renderers>("Renderers", MainAtlas(), font);
    Spawn<PlayMode>("PlayMode");
    Spawn<TextDataCreator>("TextDataCreator").inAdvance = &puzzles;
    SpawnSound();
    SpawnScreens(app);
    SpawnDialogUsers();
    WireProgress(app);

    // Its start-up needs all of those to have started. The outside services follow, since they use its hooks.
    Spawn<Example>("Example");
    OpenSoundOnceShown();
    WireFreedMemory();

    WirePrivacy(app);
    WireAds(app);
    WireServices(app);
}

} // namespace

void RegisterScenes(App& app)
{
    Scenes& scenes = Engine::comp().scenes;
    PuzzleTablesInAdvance& puzzles = ReadPuzzlesInAdvance(app);
    scenes.Register("Boot", [&app] { BuildBootScene(app); });
    scenes.Register("Main", [&app, &puzzles] {
        BuildMainScene(app, puzzles);
        WirePanel(app);
    });
}

} // namespace qorn
