#include "game/GameTest.h"

#include "platform/Files.h"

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

} // namespace qorn
