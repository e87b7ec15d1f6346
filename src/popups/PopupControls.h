// Every control of the overlay. They are made once and shared by all pages, which only show, move and retitle them.
// Reset returns each to the state it was made in (place, scale, colour, text, picture), so nothing that one page
// does can show on the next. PopupControls.cpp has the positions. No pointer here is null unless it says so.
#pragma once

#include "ui/Controls.h"

#include <array>
#include <functional>

namespace qorn {

namespace PopupColours {
inline constexpr Colour ink = Colour::FromBytes(26, 22, 64); // the black of texts on the popup's body
inline constexpr Colour done{0, 0.5f, 0};                    // a beaten quest
inline constexpr Colour statistic{0.25f, 0.25f, 0.42f};
inline constexpr Colour caption{0, 0.42f, 0.3f}; // of a setting
} // namespace PopupColours

struct PopupControls {
    template <typename Control, typename Caption = NuiFlowingText>
    struct Captioned {
        Control* control;
        Caption* text; // a child of the control
    };
    using SmallButton = Captioned<NuiButton, NuiText>;
    using Sticker = Captioned<NuiMultiPicture>;
    enum StickerPicture { PriceSticker, OwnedSticker };

    struct MenuButton {
        NuiButton* control;
        NuiFlowingText* label;
        NuiFlowingText* label2; // a second line, under the label
    };

    struct StoreBox {
        NuiButton* control; // presses the numbered button of its index
        NuiFlowingText* title;
        std::array<NuiFlowingText*, 2> line; // left and right
        std::array<NuiPicture*, 2> strikethrough;
        NuiMultiPicture* heap; // coins A to D, then tokens A to D
        Captioned<NuiPicture> buy;
    };

    struct Chest {
        NuiMultiPicture* control; // closed, open; the rest are its descendants
        NuiPicture* bubble;
        NuiText* amount;
        NuiText* unit;
        NuiPicture* advertBar;
        NuiButton* advertButton; // not bound
        NuiFlowingText* advertText;
    };

    struct Star {
        NuiPicture* control;
        std::array<NuiPicture*, 2> shine;
        NuiText* heading;
        NuiText* nextUp;
    };

    struct StatsRow {
        NuiText* label; // anchored left
        NuiText* data;  // anchored right
    };

    // Children of a section's row of statistics.
    struct TargetTime {
        NuiPicture* badge;
        NuiText* label;
        NuiText* data;
    };

    struct LevelPanel {
        NuiPicture* control;
        NuiText* heading; // both are children of the panel
        NuiText* level;
    };

    struct Achievement {
        enum Picture { NotWon, Won, Day };
        NuiMultiPicture* trophyPic;
        NuiText* textTitle;
        NuiText* textTask;
    };

    struct TrophySet {
        enum Picture { Locked, Large, Small };
        NuiButton* button; // the parent of the rest
        NuiText* title;
        std::array<NuiMultiPicture*, 3> trophy;
        std::array<NuiPicture*, 3> glow;
    };

    struct Volume {
        NuiPicture* slideBar; // its horizontal scale shows the value
        NuiSlider* slider;
    };

    static constexpr int trophiesPerSet = 3;
    static constexpr int firstSectionRow = 3; // of the statistics

    explicit PopupControls(NuiRoot& root);
    void Reset();

    // The frame. Reset shows the box, its bottom bar and the close button, and keeps the title's text and visibility.
    NuiContainer* popupContainer;
    NuiPicture* popupbackground;
    NuiPicture* popupbackgroundbottom;
    NuiPicture* specialbackground; // turning rays
    NuiText* popupTitle;
    NuiButton* xButton;
    NuiButton* backButton;
    SmallButton help;
    NuiPicture* helpExclamation;

    std::array<NuiFlowingText*, 8> popuptext; // PopupPage::Text numbers them from 1
    std::array<MenuButton, 10> popupButton;   // 0 to 4 are wide, 5 to 9 narrow
    SmallButton yes, no;
    SmallButton previousPage, nextPage;

    // The pause menu and the settings.
    std::array<NuiPicture*, 3> pauseIcon; // store, progress, daily rewards
    NuiButton* iosAchievement;
    SmallButton targetedAdsYes, targetedAdsNo;
    std::array<NuiButton*, 5> styleButton;
    NuiPicture* styletick;
    NuiContainer* volumeContainer;
    std::array<Volume, 2> volume; // music, effects

    // The store.
    std::array<Sticker, 5> priceLabel;
    std::array<Sticker, 5> saleLabel; // they rock
    std::array<StoreBox, 4> storebox;
    SmallButton freeTokens;           // presses button 6
    Captioned<NuiButton> watchAdvert; // presses button 5

    // Rewards.
    Chest chest;
    Star goCompleteStar;

    // The player's progress.
    std::array<MenuButton, 3> quest;
    NuiFlowingText* secretmessageLabel;
    std::array<StatsRow, 8> stats; // the last is for the hidden names
    std::array<TargetTime, 4> targetTime;
    LevelPanel statsPanel;
    std::array<Achievement, 10> achievements; // the first five also serve as the days of the daily rewards
    std::array<TrophySet, 15> trophySet;
    std::array<NuiButton*, 3> circleButton;

private:
    class Builder;
    std::vector<std::function<void()>> restorers;
};

} // namespace qorn
