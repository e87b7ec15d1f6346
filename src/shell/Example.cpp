#include "shell/Example.h"

#include "board/Grid.h"
#include "board/Titles.h"
#include "board/Words.h"
#include "popups/Popup.h"
#include "progress/Achievements.h"
#include "progress/Exchange.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"
#include "shell/FrontEnd.h"
#include "shell/Renderers.h"
#include "shell/boot/Splash.h"
#include "shell/hud/Info.h"
#include "shell/lessons/Tutorials.h"
#include "support/AndroidUtils.h"
#include "support/ConfigHandler.h"
#include "support/Data.h"
#include "support/TextHandler.h"

namespace qorn {

void Example::Start()
{
    root = &NuiRoot::Create("root", Object());

    // The group decides which configuration is read, and the record needs the tables.
    Player().DecideAorBConsideringSaveState();
    SetupAllExternalData();
    Player().LoadProgress(AndroidUtils::comp().isAmazonBuild);
    allowRegenUpdateFlag = Player().oldSave != -1;

    BuildScreens();
    Quests::comp().ensureCurrentQuestsAreBeatable();
    onStarted();
    Splash::Destroy();
    Player().AdvancePromoOrSocial();
    onSplashRemoved();
    ready = true;
}

void Example::SetupAllExternalData()
{
    Data::RequireTable("QORN_Text",
                       [](std::string_view text) { return Kestrune::TextHandler::SetUpTextFile(text, "ENGLISH"); });
    TextDataCreator::comp().setupText();
    TextDataCreator::comp().setupKidsText();
    TextDataCreator::comp().setupGoData();
    ReloadConfig();
    Quests::comp().setupQuests();
    Achievements::comp().setupAchievements();
    Exchange::comp().setupExchange();
}

void Example::ReloadConfig()
{
    Data::RequireTable(Player().AorB != 0 ? "config_B" : "config", [](std::string_view text) {
        return Kestrune::ConfigHandler::Init(text) && AreTokenPeriodsSound();
    });
}

// Controls of one layer and depth are drawn in the order of their making, and hear of touches in that order too.
void Example::BuildScreens()
{
    Grid& grid = Grid::comp();
    Info& info = Info::comp();
    FrontEnd& frontEnd = FrontEnd::comp();

    grid.Createbackground(*root);
    grid.CreatePuzzleMap(*root);
    Titles::comp().CreateTitles(*root);
    grid.CreateGrid(*root);
    frontEnd.CreateMenuScenery(*root);
    info.CreateInfo(*root);
    Words::comp().CreateWordLabels(*root);
    Words::comp().getWords();
    frontEnd.CreateMainMenu(*root);
    Popup2::CreatePopup(*root);
    Tutorials::comp().CreateTutorial(*root);
    frontEnd.CreateFadeOblongs(*root);

    info.MoveHeadingsBar(FrontEnd::hudOutOfSight);
    Renderers::comp().FitToScreen(); // as a resize would: what stands at the edges hears of it
    info.UpDateVCText();
    info.UpDateProgressText();
    info.UpDateTimeText();
}

} // namespace qorn
