// The names of the sections in view, over the word list; and the title box, which rises when a section is picked on
// the map to show its picture, price and words, and the way in.
#pragma once

#include "engine/Timers.h"
#include "puzzle/WordLayout.h"
#include "ui/Controls.h"
#include "ui/KestruneSprite.h"

namespace qorn {

class Titles : public Component, public Single<Titles> {
public:
    enum class Heading { Unlock, Play, View, Continue };

    void CreateTitles(NuiRoot& root);
    void updateGridTitles();
    void SetTitlesHidden(bool hidden);
    void Recolour();

    // For the board's current section, with the words now listed. A cost of 0 is not shown.
    void SwitchOnTitleBox(Heading heading, int cost, bool inCoins = false);
    static std::string PriceText(int cost, bool inCoins);
    void CloseTitleBox();
    bool IsBoxShowing() const { return !titleboxContainer->hidden(); }
    bool BoxCovers(Vec2 point) const;

    // The section's picture, which the popups borrow. Changing it switches it on.
    void ChangePuzzleIllustrationTexture(std::string_view texname);
    void HideIllustration() { fullpicsprite->Object().SetActive(false); }

    // With the picture's name, such as "J9", as its section is entered.
    Signal<const std::string&> onSharePictureWanted;

    KestruneSprite* fullpicsprite = nullptr;
    NuiContainer* titleboxContainer = nullptr;
    double titleboxdismissedtime = -1; // game time

protected:
    void Update() override;

private:
    void CreateTitleBox(NuiRoot& root);
    void CreatePuzzleIllustrationSprite();
    void updateWordLabelsOnTitle();
    void Shimmer();
    void PressPlay();

    std::array<NuiText*, 2> puzzleTitle{}; // a line for each row of sections

    NuiPicture* titleboxbackground = nullptr;
    NuiText* titleboxTitle = nullptr;
    NuiText* titleboxnametext = nullptr;
    NuiText* titleboxCost = nullptr;
    std::array<NuiText*, maxWordLabels> titleboxwordLabel{};
    TitlePreviewLayout preview;
    Countdown nextShimmer; // the next change of the preview's rows
    float titleboxaimYco = 0;
};

} // namespace qorn
