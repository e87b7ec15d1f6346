#include "game/GameTest.h"

#include "platform/Files.h"
#include "popups/Popup.h"

namespace qorn {

GameTest::~GameTest()
{
    driver.Stop();
    for (const std::string& error : driver.errors)
        ADD_FAILURE() << "Logged: " << error;
}

void GameTest::UseSettings(std::string_view json)
{
    const std::filesystem::path file = driver.DataFolder() / "settings.json";
    WriteFile(file, json);
    driver.settings = Settings::Load(file);
}

void GameTest::ClosePopups()
{
    for (int i = 0; i < 20 && !Popup::comp().IsIdle(); ++i) {
        Run("wait 2");
        Popup::comp().Dismiss(PuzzleClock::Running);
        Run("wait 0.1");
    }
}

} // namespace qorn
