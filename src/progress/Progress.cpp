/*
 * Spawns the six rule components, one of each, and calls nothing on them afterwards, so setup such
 * as Quests::setupQuests is left to the caller's side.
 */
#include "progress/Progress.h"

#include "engine/SceneObject.h"
#include "progress/Achievements.h"
#include "progress/Exchange.h"
#include "progress/Notifications.h"
#include "progress/Offers.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"

namespace qorn {

void SpawnProgress()
{
    Spawn<PlayerProgress>("PlayerProgress");
    Spawn<Offers>("Offers");
    Spawn<Notifications>("Notifications");
    Spawn<Quests>("Quests");
    Spawn<Achievements>("Achievements");
    Spawn<Exchange>("Exchange");
}

} // namespace qorn
