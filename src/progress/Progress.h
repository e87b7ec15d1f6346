// The rules of the game, with no screen: the player record, offers, reminders, quests, achievements and the shop.
#pragma once

namespace qorn {

// Puts one of each in the scene, with their tables still unread. They need a PlayMode and a TextDataCreator
// by the time the record is loaded.
void SpawnProgress();

} // namespace qorn
