// The bars that lie under letters: one for the selection, and a pool that is dealt out afresh to the found words in
// view.
#pragma once

#include "board/BoardGeometry.h"
#include "ui/Controls.h"

namespace qorn {

class WordBars {
public:
    static constexpr int maxFoundWordOblongs = 60;

    void Create(NuiContainer& parent);
    void Recolour();

    void ShowSelection(const LetterLayout& layout, const Placement& line);
    void HideSelection() { highlightOblong->SetHidden(true); }

    // A deal is any number of MakeAnOblong, then ParkTheRest. A word out of view, or beyond the pool, gets no bar.
    void MakeAnOblong(const LetterLayout& layout, const Placement& line);
    void ParkTheRest();

    std::span<NuiMultiPicture* const> InUse() const { return std::span(foundWordOblongs).first(inUse); }

private:
    NuiMultiPicture* highlightOblong = nullptr;
    std::array<NuiMultiPicture*, maxFoundWordOblongs> foundWordOblongs{};
    int dealt = 0;
    int inUse = 0;
};

} // namespace qorn
