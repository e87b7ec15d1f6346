/*
 * Boils the last draw list down to one number, and gives the fixture its check for logged errors,
 * its settings file and its way through queued popups.
 */
#include "game/GameTest.h"

#include "engine/Engine.h"
#include "platform/Files.h"
#include "popups/Popup.h"

namespace qorn {

std::size_t PictureNow()
{
    const DrawList& list = Engine::comp().compositor.List();
    const auto bytes = [](const auto& items) {
        return std::string_view(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(items[0]));
    };
    const std::hash<std::string_view> hash;
    std::size_t calls = 0;
    for (const DrawCall& call : list.calls)
        calls = calls * 31 + call.firstVertex * 3 + call.vertexCount; // each game numbers its textures afresh
    return hash(bytes(list.vertices)) ^ (calls << 1);
}

GameTest::~GameTest()
{
    // Stopping first lets errors logged during shutdown reach the loop below.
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
    // Dismissing one popup may bring up the next in the queue, hence the loop; the limit of 20
    // stops it from running for ever.
    for (int i = 0; i < 20 && !Popup::comp().IsIdle(); ++i) {
        Run("wait 2");
        Popup::comp().Dismiss(PuzzleClock::Running);
        Run("wait 0.1");
    }
}

} // namespace qorn
