/*
 * Draws two control panel pages and builds a test scene, all working on the same static state of
 * MoreGames. The pages read that state at each draw, and the scene reads it at each update to
 * recolour its buttons. MoreGamesDev::InitConfig fills the load configuration both for its own
 * page and for the scene, whose language buttons then replace the language. CanLoad and CanShow
 * are the shared rules for when a button looks usable.
 */
#include "services/panel/MoreGamesPages.h"

#include "engine/Engine.h"
#include "support/TextUtils.h"
#include "ui/canvas/Canvas.h"

namespace qorn {
namespace {

using namespace Common;
using namespace Common::Support;

constexpr std::array languages{"English", "French", "Italian", "German", "Spanish", "Russian", "Portuguese"};
constexpr Vec2 buttonSize{400, 84};
constexpr Vec2 firstButton{0, 350};
constexpr Vec2 buttonStep{0, -100};

} // namespace

void MoreGamesControlPanel::Draw(const Rect&)
{
    const Vec2 size = CP::LO(1, 0.04f);
    Gui::Label(CP::Flag("Is loading: ", MoreGames::IsLoading()), size);
    Gui::Label(CP::Flag("Is loaded: ", MoreGames::IsLoaded()), size);
    Gui::Label(CP::Flag("Is visible: ", MoreGames::IsVisible()), size);
    Gui::Label(fmt::format("Notification count: {}", MoreGames::GetNotificationCount()), size);
    if (Gui::Button("Delete persistent data", size, MoreGames::HasOldRecord()))
        MoreGames::comp().DeleteOldRecord();
    if (HidingButton("Show", size, MoreGamesDev::CanShow()))
        MoreGames::Show();
    if (Gui::Button("Reset notification count", size, MoreGames::IsLoaded() && MoreGames::GetNotificationCount() > 0))
        MoreGames::ResetNotificationCount();
}

void MoreGamesDev::InitConfig(MoreGames::Config& config) const
{
    config.live = live;
    config.gameId = gameId;
    config.language = language;
    // Without a colour of its own the page leaves the one already in the configuration untouched.
    if (backgroundColor)
        config.backgroundColor = backgroundColor;
}

void MoreGamesDev::Draw(const Rect&)
{
    const Vec2 size = CP::LO(0.33f, 0.04f);
    if (Gui::Button("Load", size, CanLoad())) {
        MoreGames::Config config;
        InitConfig(config);
        MoreGames::Load(config);
    }
    if (HidingButton("Show", size, CanShow()))
        MoreGames::Show();
}

void MoreGamesTest::Awake()
{
    Listen(MoreGames::comp().onLoadSucceeded, [] { LogInfo("[MoreGamesTest] Load succeeded"); });
    Listen(MoreGames::comp().onLoadFailed, [] { LogWarning("[MoreGamesTest] Load failed"); });
}

// The cross-promotion itself refuses what a grey button would ask of it.
void MoreGamesTest::Start()
{
    // A panel that already exists is kept.
    if (!ControlPanel::instance())
        ControlPanel::Create();

    Canvas& canvas = Canvas::Create("MoreGamesTest");
    canvas.Object().SetParent(&Object());
    Vec2 position = firstButton;
    for (const char* language : languages) {
        // The lower-case name is both the button's id and the text that OnLoadButton compares. The
        // handler captures it by value, because this local ends with each pass of the loop.
        const std::string id = ToLower(language);
        loadButtons.push_back(&canvas.root.Add<CanvasButton>(id, position, buttonSize, CanvasColours::blue, language,
                                                             [this, id] { OnLoadButton(id); }));
        // With seven languages the load buttons run from y = 350 down to 350 - 6 * 100 = -250,
        // which leaves the show button at -350. A step of 100 against a height of 84 keeps a gap
        // of 16.
        position += buttonStep;
    }
    showButton =
        &canvas.root.Add<CanvasButton>("show", position, buttonSize, CanvasColours::green, "Show", OnShowButton);
    canvas.Show();
}

void MoreGamesTest::Update()
{
    // Just the colour changes: a grey button still calls its handler.
    for (CanvasButton* button : loadButtons)
        button->colour = MoreGamesDev::CanLoad() ? CanvasColours::blue : Colours::grey;
    showButton->colour = MoreGamesDev::CanShow() ? CanvasColours::green : Colours::grey;
}

void MoreGamesTest::OnLoadButton(std::string_view language) const
{
    MoreGames::Config config;
    moreGamesDev.InitConfig(config);
    // Turns the id back into the spelling of the table, so "french" becomes "French". This has to
    // follow InitConfig, which would otherwise overwrite the choice.
    for (const char* known : languages)
        if (ToLower(known) == language)
            config.language = known;
    MoreGames::Load(config);
}

} // namespace qorn
