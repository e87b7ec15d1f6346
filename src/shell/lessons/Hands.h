// The drawn hands that demonstrate a gesture. A mime is a plain function from time to a pose, and repeats every four
// seconds; Hands draws the pose. Points are measured from the middle of the lesson's box.
#pragma once

#include "puzzle/PuzzleData.h"
#include "ui/Controls.h"

namespace qorn {

struct Pose {
    struct Finger {
        Vec2 tip;
        bool touching = false;
        float turn = 0; // degrees anticlockwise from upright
    };

    std::optional<Finger> index{};
    std::optional<Finger> thumb{};
    std::optional<Placement> marked{}; // the letters that it has selected
};

namespace Mime {

struct Word {
    Placement cells;
    Vec2 first; // where its end letters are drawn
    Vec2 last;
};

Pose Taps(float seconds, const Word& word);
Pose Drag(float seconds, const Word& word);
Pose Scroll(float seconds);
Pose Pinch(float seconds);

} // namespace Mime

class Hands {
public:
    void Create(NuiContainer& box);
    void Show(const Pose& pose, bool markersOnly = false);

private:
    struct Digit {
        void Show(const std::optional<Pose::Finger>& finger, bool markersOnly) const;

        NuiPicture* marker = nullptr; // under the tip, while it touches
        NuiPicture* picture = nullptr;
        Vec2 tipInPicture;
    };

    Digit indexfinger;
    Digit thumb;
};

} // namespace qorn
