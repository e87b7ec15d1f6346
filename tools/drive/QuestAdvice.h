// What a player who wants to beat every quest on its own terms would do next. It only reads the game.
#pragma once

#include "puzzle/PuzzleData.h"
#include "puzzle/QuestType.h"

namespace qorn {

// The rows of the current group that are not beaten.
std::vector<int> OpenQuests();
bool IsQuestOpen(QuestType type);

// One that an open quest needs; else one that no quest will need; else any. Nothing once all are complete.
std::optional<int> AdvisedSection();

// Among those listed. Null when none is left to find.
const PuzzleWord* AdvisedWord();

} // namespace qorn
