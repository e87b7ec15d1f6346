// Which set of puzzles is being played. Questions to the puzzle store and the player record are about that set.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <utility>

namespace qorn {

enum class PuzzleSet { Main, Kids, Quick };

class PlayMode : public Component, public Single<PlayMode> {
public:
    PlayMode() : Component(Stage::Never) {}

    bool kidsMode = false; // wins when both are on
    bool goMode = false;
    int gomodegridsize = 0; // the side of the quick puzzle in play

    PuzzleSet Current() const { return kidsMode ? PuzzleSet::Kids : goMode ? PuzzleSet::Quick : PuzzleSet::Main; }
    bool IsMain() const { return !kidsMode && !goMode; }

    // Switches to another set until the end of the scope.
    class [[nodiscard]] Scoped {
    public:
        explicit Scoped(PuzzleSet set)
            : kidsMode(std::exchange(comp().kidsMode, set == PuzzleSet::Kids)),
              goMode(std::exchange(comp().goMode, set == PuzzleSet::Quick))
        {
        }

        ~Scoped()
        {
            comp().kidsMode = kidsMode;
            comp().goMode = goMode;
        }

        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        bool kidsMode;
        bool goMode;
    };
};

} // namespace qorn
