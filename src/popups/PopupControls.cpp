/*
 * Builds the overlay's tree of controls once, under one container, and puts it back to that first
 * layout on request. The constructor makes the container, has a temporary Builder fill in the
 * members, and hides the result. Controls that pass through the Builder's Add are listed, and
 * after the last building step each entry becomes a restorer, which Reset runs. Code that draws a
 * page can therefore move, tint or rewrite such controls without undoing it. The building steps
 * depend on their order: OnLayer chooses the renderers for the steps after it, and a parent must
 * exist before its children.
 */
#include "popups/PopupControls.h"

#include "board/Palette.h"
#include "popups/Placed.h"
#include "popups/Restorer.h"
#include "shell/Renderers.h"
#include "support/AndroidUtils.h"
#include "support/TextHandler.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using namespace PopupColours;
using Colours::white;

// Heights of the popuptext blocks, by index. The loop that reads them runs over popuptext, so each
// block needs an entry here.
constexpr std::array textHeights{260.f, 220.f, 80.f, 40.f, 0.f, -60.f, -100.f, -140.f};

struct MenuButtonLayout {
    Vec2 position;
    Colour colour;
};

// Buttons 0 to 4 take the wide pictures, and those from 5 on the narrow ones.
constexpr int firstNarrowButton = 5;
// Place and up colour of each popupButton, by index. Several places lie close together or overlap,
// such as 3 and 4 at heights -270 and -250, so these are starting places for a choice of buttons
// and not one menu.
constexpr std::array<MenuButtonLayout, 10> menuButtons{{
    {{0, 150}, {0, 0.47f, 0.83f}},
    {{0, 10}, {0, 0.59f, 0.79f}},
    {{0, -130}, {0, 0.73f, 0.78f}},
    {{0, -270}, {0, 0.79f, 0.67f}},
    {{0, -250}, {0, 0.76f, 0.55f}},
    {{145, -270}, {0, 0.76f, 0.55f}},
    {{-145, -270}, {0, 0.76f, 0.55f}},
    {{-30, -287}, {0, 0.79f, 0.67f}},
    {{-145, -166}, {0, 0.79f, 0.67f}},
    {{145, -166}, {0, 0.79f, 0.67f}},
}};

// One colour for each styleButton, in the same order from left to right.
constexpr std::array styleColours{Colour::FromBytes(219, 41, 184), Colour::FromBytes(58, 122, 242),
                                  Colour::FromBytes(45, 168, 52), Colour::FromBytes(250, 172, 48), Colours::grey};

// Appends the number as it is given. Callers that count from one add it themselves: the first text
// is "popuptext1", but the first store box is "storeboxButton0".
std::string Numbered(std::string_view id, std::size_t number)
{
    return fmt::format("{}{}", id, number);
}

} // namespace

// Lives only while the constructor runs. It writes straight into the PopupControls it is given,
// and its steps may use what earlier steps have stored there.
class PopupControls::Builder {
public:
    // Copies the container's pointer, so popupContainer must be set before a Builder is made.
    explicit Builder(PopupControls& ui) : ui(ui), overlay(ui.popupContainer) {}

    // Of two controls of one depth, the one made later is drawn over the other.
    void Build()
    {
        // Must come before anything is built, since the helpers below draw with the renderers
        // chosen here.
        OnLayer(Renderers::comp().popupArtRenderer, Renderers::comp().popupFontRenderer);
        BuildFrame();
        BuildTextsAndButtons();
        BuildPauseMenu();
        BuildOptions();
        BuildVolumes();
        BuildChest();
        BuildQuests();
        BuildStatistics();
        BuildAchievements();

        // What follows goes to the front renderers. The advert bar belongs here although its
        // parent, the chest, was built on the layer before; BuildChest must therefore have run
        // already.
        OnLayer(Renderers::comp().popupFrontArtRenderer, Renderers::comp().trophyFontRenderer);
        BuildAdvertBar();
        BuildStar();
        BuildStore();
        BuildStickers();
        BuildTrophies();

        // Each entry makes its Restorer only now, so that colours, scales and anchors set after a
        // control was added are part of the look that Reset brings back.
        for (const auto& remember : made)
            ui.restorers.push_back(remember());
    }

private:
    using Parent = NuiBaseControl*;

    void OnLayer(NuiControlRenderer& pictureRenderer, NuiControlRenderer& fontRenderer)
    {
        pictures = &pictureRenderer;
        font = &fontRenderer;
    }

    // Every control that Reset is to restore has to pass through here. The lambda holds the
    // control by reference, so the control must still exist when Build runs the list. The concrete
    // type is kept, which lets Restorer be made for that type.
    template <typename Control>
    Control* Add(Parent parent, Control& control)
    {
        control.SetParent(parent);
        made.push_back([&control] { return Restorer(control); });
        return &control;
    }

    NuiPicture* Picture(std::string id, Parent parent, Vec2 at, std::string_view picture, float depth = 5)
    {
        return Add(parent, NuiPicture::Create(std::move(id), *pictures, at, picture, depth));
    }

    // The order of the names is the order of the picture's indices, by which a page picks one.
    NuiMultiPicture* Pictures(std::string id, Parent parent, Vec2 at, const std::vector<std::string>& names,
                              float depth = 5)
    {
        return Add(parent, NuiMultiPicture::Create(std::move(id), *pictures, at, names, depth));
    }

    // Locked, won, and won in small, from the trophies' own sheet.
    NuiMultiPicture* Trophy(Parent parent, Vec2 at, std::size_t number)
    {
        // The number is padded to two digits: trophy 3 gives "Trophy_03n.png" and
        // "Trophy_03ns.png". The locked picture is the same for each trophy.
        const std::vector<std::string> looks{"TrophyLockedSmall_An.png", fmt::format("Trophy_{:02}n.png", number),
                                             fmt::format("Trophy_{:02}ns.png", number)};
        return Add(parent, NuiMultiPicture::Create("trophypicture", Renderers::comp().trophyArtRenderer, at, looks, 5));
    }

    NuiButton* Button(std::string id, Parent parent, Vec2 at, NuiButton::TextureNames looks, float depth = 5)
    {
        // A state without a picture of its own borrows the first, so the first must be given. A
        // button made with one name looks alike in all states, and the narrow menu button, which
        // names two, uses "Button_Menu_Cn.png" for the third. The array is a copy, so the caller's
        // constants are untouched.
        for (std::string_view& look : looks)
            look = look.empty() ? looks[0] : look;
        return Add(parent, NuiButton::Create(std::move(id), *pictures, at, looks, depth));
    }

    NuiText* Line(std::string id, Parent parent, Vec2 at, float scale, Colour colour, std::string_view text = {})
    {
        return Add(parent, NuiText::Create(std::move(id), *font, at, text, scale, colour, 5));
    }

    // Unlike Line, this wraps at the given width. It starts empty, and the text is filled in
    // later.
    NuiFlowingText* Block(std::string id, Parent parent, Vec2 at, float width, float scale, Colour colour,
                          float spacing = 0.8f)
    {
        NuiFlowingText& block = NuiFlowingText::Create(std::move(id), *font, at, width, "", scale, colour, 5);
        block.SetLineSpacingScale(spacing);
        return Add(parent, block);
    }

    // The label is a child of the button, so it moves, shows and hides with it. Its id comes from
    // the button's: "yesbutton" gives "yesbuttontext".
    SmallButton Small(const std::string& id, Vec2 at, NuiButton::TextureNames looks)
    {
        NuiButton* button = Button(id, overlay, at, looks);
        button->SetDownColour(Colours::grey);
        return {button, Line(id + "text", button, {0, 30}, 0.6f, white)};
    }

    // The help button hangs from the bottom strip and the exclamation mark from the help button,
    // so showing or hiding the strip recursively takes both along. The mark then has to be set
    // again on its own.
    void BuildFrame()
    {
        ui.specialbackground = Picture("popupspecialbackground", overlay, {}, "MessageBoxHighlight_An.png", 9);
        // Placed has no setter for rotation; its arrow operator gives the control itself, which
        // ends the chain.
        Edit(ui.specialbackground).Scale(5.5f)->SetLocalRotation(45);
        ui.popupbackground = Picture("popupfadebackground", overlay, {}, "PopupBox_A.png");
        ui.popupbackgroundbottom = Picture("popupbackgroundbottom", overlay, {0, -410}, "Box_MenuBottom_An.png");

        NuiButton* help =
            Button("popuphelpbutton", ui.popupbackgroundbottom, {}, {"Button_Help_An.png", "Button_Help_Ap.png"}, 4);
        ui.help = {help, Line("popuphelpbuttontext", help, {0, 34}, 0.6f, white, Message("HelpMess"))};
        ui.helpExclamation = Picture("popuphelpexclamation", help, {256, 0}, "Button_Exclamation.png", 4);
        ui.helpExclamation->SetScale(0.65f);

        ui.xButton = Button("popupxbutton", overlay, {285, 335}, {"Button_X_An.png", "Button_X_Ap.png"}, 4);
        ui.backButton =
            Button("popupbackbutton", overlay, {-285, 335}, {"Button_Back_An.png", "Button_Back_Ap.png"}, 4);

        // The title outlasts a reset, for the pages that go on under their opener's.
        ui.popupTitle = &NuiText::Create("popupTitle", *font, {0, 360}, "", 0.85f, white, 5);
        // Parented by hand, because Add would also list the title for restoring. Its text and
        // whether it shows thus stay as they were until someone changes them; StartPopup hides it
        // for each new popup.
        ui.popupTitle->SetParent(overlay);
    }

    void BuildTextsAndButtons()
    {
        for (std::size_t i = 0; i < ui.popuptext.size(); ++i)
            ui.popuptext[i] = Block(Numbered("popuptext", i + 1), overlay, {0, textHeights[i]}, 590, 0.5f, ink, 0.9f);

        constexpr NuiButton::TextureNames wide{"Button_Menu_An.png", "Button_Menu_Ap.png", "Button_Menu_Al.png"};
        constexpr NuiButton::TextureNames narrow{"Button_Menu_Cn.png", "Button_Menu_Cp.png"};
        // Each button carries two labels as children, a larger one above a smaller one. The up
        // colour differs from button to button, while the down colour is shared and comes from the
        // palette.
        for (std::size_t i = 0; i < ui.popupButton.size(); ++i) {
            NuiButton* button =
                Button("popupbutton", overlay, menuButtons[i].position, i < firstNarrowButton ? wide : narrow, 4);
            button->SetUpColour(menuButtons[i].colour);
            button->SetDownColour(palette.popupbuttoncoldown);
            ui.popupButton[i] = {button, Block("popuplabel", button, {0, 40}, 500, 0.75f, palette.popuptextcol),
                                 Block("popuplabel2", button, {0, 0}, 500, 0.45f, palette.popuptextcol)};
        }
        // Narrows this one button to 70 per cent of its width and keeps its height. As this
        // happens before the restorers are made, Reset keeps the narrow shape.
        ui.popupButton[7].control->SetScale({0.7f, 1});

        ui.yes = Small("yesbutton", {-250, -308}, {"Button_HUD_B.png"});
        ui.no = Small("nobutton", {250, -308}, {"Button_HUD_B.png"});
        ui.yes.control->SetUpColour({0, 0.66f, 0.4f});
        ui.no.control->SetUpColour({0.94f, 0.27f, 0.4f});
        ui.previousPage = Small("page1button", {-180, -308}, {"Button_Page_Bn.png"});
        ui.nextPage = Small("page2button", {180, -308}, {"Button_Page_An.png"});
    }

    void BuildPauseMenu()
    {
        constexpr std::array icons{"Store", "Progress", "DailyRewards"};
        // One word makes both names: "Store" gives the id "PauseIconStore" and the file
        // "PauseIcon_Store.png". All the icons start at one spot, level with the first menu
        // button, so icons shown together have to be moved apart after each Reset.
        for (std::size_t i = 0; i < icons.size(); ++i)
            ui.pauseIcon[i] = Picture(fmt::format("PauseIcon{}", icons[i]), overlay, {220, 150},
                                      fmt::format("PauseIcon_{}.png", icons[i]), 3);

        constexpr NuiButton::TextureNames amazon{"Button_GameCircle_An.png", "Button_GameCircle_Ap.png"};
        constexpr NuiButton::TextureNames google{"Icon_AndroidController_An.png"};
        // The build decides the look once, here. The second set names a single picture, which
        // Button uses for the other states too.
        ui.iosAchievement =
            Button("iosachievement", overlay, {0, -288}, AndroidUtils::comp().isAmazonBuild ? amazon : google, 4);
    }

    void BuildOptions()
    {
        ui.targetedAdsYes = Small("targetedadsyesButton", {100, -144}, {"Button_HUD_B.png"});
        ui.targetedAdsNo = Small("targetedadsnoButton", {200, -144}, {"Button_HUD_B.png"});
        // Sets the buttons 100 apart from x = -200, so the third stands in the middle at 0. The
        // tick made below starts at the container's centre and has to be placed on the chosen
        // style.
        for (std::size_t i = 0; i < ui.styleButton.size(); ++i) {
            ui.styleButton[i] = Button(fmt::format("style{}button", i + 1), overlay, {-200 + 100.f * i, -303},
                                       {"Button_VisualStyle.png"});
            ui.styleButton[i]->SetUpColour(styleColours[i]);
        }
        ui.styletick = Picture("styletick", overlay, {}, "tick.png");
    }

    void BuildVolumes()
    {
        constexpr std::array titles{"musicvolumeMess", "sfxvolumeMess"};
        constexpr float length = 556;
        // The titles and slider fronts are not kept in a member, so this container is the handle
        // by which they are shown and hidden.
        ui.volumeContainer = Add(overlay, NuiContainer::Create("volumeContainer"));
        for (std::size_t i = 0; i < ui.volume.size(); ++i) {
            // The first slider lies at height 160 and the second at 20, each with its title 94
            // above it.
            const float y = 160 - 140.f * i;
            Line("title", ui.volumeContainer, {0, y + 94}, 0.6f, caption, Message(titles[i]));
            NuiPicture* bar = Picture("sliderbar", ui.volumeContainer, {-282, y}, "SliderBar_An.png");
            // With the left edge as its anchor, the bar keeps that edge at -282 when its width
            // changes, and so grows and shrinks at the right.
            bar->SetHorizontalAnchor(Nui::HorizontalAnchor::Left);
            Picture("sliderfront", ui.volumeContainer, {0, y}, "SliderFront_An.png");

            NuiSlider& slider = NuiSlider::Create("slider", *pictures, {0, y}, Nui::Orientation::Horizontal, length,
                                                  "Button_Slider_An.png", "Button_Slider_Ap.png", 4);
            slider.SetTouchOffset(Nui::TouchOffset(30));
            ui.volume[i] = {bar, Add(ui.volumeContainer, slider)};
        }
    }

    // The bubble is a child of the chest, and both texts are children of the bubble. Showing the
    // chest with Show therefore shows them as well, along with the advert bar added later; what is
    // not wanted must be hidden afterwards.
    void BuildChest()
    {
        Chest& chest = ui.chest;
        chest.control =
            Pictures("TreasureChestPicture", overlay, {0, -10}, {"TreasureChest_Ac.png", "TreasureChest_Ao.png"});
        chest.bubble = Picture("TreasureBoxBubble", chest.control, {-205, 55}, "SectionRewardBubble.png");
        chest.amount = Line("TreasureBoxBubbleText1", chest.bubble, {0, 70}, 0.95f, Colours::yellow);
        chest.unit = Line("TreasureBoxBubbleText2", chest.bubble, {0, -6}, 0.45f, Colours::yellow);
    }

    void BuildAdvertBar()
    {
        constexpr Colour mint{0.4f, 1, 0.68f};
        Chest& chest = ui.chest;
        chest.advertBar = Picture("rewardwatchAdBarPicture", chest.control, {0, -176}, "SectionWatchAdBar.png");
        chest.advertButton = Button("rewardwatchadvertButton", chest.advertBar, {170, 0},
                                    {"SectionWatchAdButton_n.png", "SectionWatchAdButton_p.png"});
        // For a button Tint sets the up colour. The down colour is made the same, so that a press
        // changes the picture and not the tint.
        Edit(chest.advertButton).Tint(mint)->SetDownColour(mint);
        chest.advertText = Block("rewardwatchadvertText", chest.advertBar, {-86, 54}, 300, 0.425f, white);
    }

    void BuildStar()
    {
        Star& star = ui.goCompleteStar;
        star.control = Picture("GoCompleteStar", overlay, {0, 50}, "RewardStar.png", 3);
        star.control->SetScale(0.7f);
        // Two copies of one picture lie on the same spot, each half transparent, so that they can
        // be turned or scaled separately.
        star.shine = {Picture("GoCompleteStarShine", star.control, {}, "RewardStarBurst.png", 4),
                      Picture("GoCompleteStarShine2", star.control, {}, "RewardStarBurst.png", 4)};
        for (NuiPicture* shine : star.shine)
            Edit(shine).Scale(0.8f).Alpha(0.5f);
        star.heading = Line("GoCompleteText1", star.control, {0, 200}, 0.7f, ink, Message("gosectioncompleteMess"));
        star.nextUp = Line("GoCompleteText2", star.control, {0, -138}, 0.575f, ink, Message("nextUpMess"));
    }

    void BuildStore()
    {
        for (std::size_t i = 0; i < ui.storebox.size(); ++i)
            ui.storebox[i] = BuildStoreBox(i);

        constexpr NuiButton::TextureNames looks{"Button_FreeTokens_A.png", "Button_FreeTokens_Ap.png"};
        NuiButton* free = Button("freetokensButton", overlay, {-150, -300}, looks);
        ui.freeTokens = {free, Line("freetokensText", free, {0, 28}, 0.5f, white)};
        NuiButton* watch = Button("watchadvertButton", overlay, {150, -300}, looks);
        ui.watchAdvert = {watch, Block("watchadvertText", watch, {0, 38}, 260, 0.4f, white)};
    }

    StoreBox BuildStoreBox(std::size_t i)
    {
        StoreBox box{};
        // Fills two columns from the top left: box 0 is at (-150, 140), box 1 at (150, 140), box 2
        // at (-150, -110) and box 3 at (150, -110).
        const Vec2 at{i % 2 == 0 ? -150.f : 150.f, i < 2 ? 140.f : -110.f};
        box.control = Button(Numbered("storeboxButton", i), overlay, at, {"StoreBox_A.png"});
        box.control->SetDownColour({0.9f, 0.9f, 0.9f});
        box.title = Block(Numbered("storeboxtitleText", i), box.control, {0, 110}, 280, 0.335f, white);
        // Side 0 is the left half of the box and side 1 the right. Each has a text and a line to
        // strike it out, which are separate children of the box, so either can be hidden alone.
        for (const int side : {0, 1}) {
            const float x = side == 0 ? -66 : 66;
            box.line[side] =
                Block(fmt::format("storeboxline{}Text{}", side + 1, i), box.control, {x, 78}, 300, 0.31f, white);
            box.strikethrough[side] = Picture(Numbered(side == 0 ? "strikethrough" : "strikethrough2", i), box.control,
                                              {x, 62}, "strikethrough.png", 2);
            // The stretch differs in width and height, which Placed's Scale cannot express, so the
            // control's own SetScale ends the chain.
            Edit(box.strikethrough[side]).Tint({1, 0.3f, 0.35f})->SetScale({3.5f, 1.3f});
            box.strikethrough[side]->SetLocalRotation(6);
        }
        // Coins take indices 0 to 3 and tokens 4 to 7, in the same order of letters: adding 4 to a
        // coin picture's index gives its token counterpart, so 2 becomes 6.
        box.heap = Pictures(Numbered("storecoinsortokensPicture", i), box.control, {0, -30},
                            {"StoreCoinsA.png", "StoreCoinsB.png", "StoreCoinsC.png", "StoreCoinsD.png",
                             "StoreTokensA.png", "StoreTokensB.png", "StoreTokensC.png", "StoreTokensD.png"},
                            4);
        NuiPicture* buy =
            Picture(Numbered("storebuybuttonPicture", i), box.control, {0, -86}, "StoreBuyButton_n.png", 3);
        box.buy = {buy, Block(Numbered("storebuybuttonText", i), buy, {0, 20}, 300, 0.35f, white)};
        return box;
    }

    void BuildStickers()
    {
        // Price and sale stickers differ only in name, side and text colour. Row i lies at 200 -
        // 122 * i, so the second is at 78. The loop below counts by priceLabel and also fills
        // saleLabel, which must be at least as long.
        const auto sticker = [this](std::string_view name, std::size_t i, float x, Colour colour) {
            NuiMultiPicture* picture = Pictures(fmt::format("{}Picture{}", name, i), overlay, {x, 200 - 122.f * i},
                                                {"PriceSticker_An.png", "ItemOwned_An.png"}, 3);
            return Sticker{picture, Block(fmt::format("{}Text{}", name, i), picture, {0, 20}, 50, 0.35f, colour, 0.9f)};
        };
        for (std::size_t i = 0; i < ui.priceLabel.size(); ++i) {
            ui.priceLabel[i] = sticker("priceLabel", i, 240, palette.popuptextcol2);
            ui.saleLabel[i] = sticker("saleLabel", i, -240, Colours::red);
        }
    }

    void BuildQuests()
    {
        for (std::size_t i = 0; i < ui.quest.size(); ++i) {
            const std::string name = Numbered("quest", i + 1);
            // The float factor matters: i is unsigned, and 14 - 98 * i in whole numbers would wrap
            // round at i = 1 instead of giving -84. The other rows in this class rely on the same
            // thing.
            NuiButton* button = Button(name + "background", overlay, {0, 14 - 98.f * i},
                                       {"Quest_An.png", "Quest_Ap.png", "Quest_Ac.png"});
            button->SetUpTouchOffset(Nui::TouchOffset(-10));
            ui.quest[i] = {button, Block(name + "Label", button, {0, 40}, 620, 0.4f, white),
                           Block(name + "Label2", button, {0, -2}, 600, 0.315f, white)};
        }
        ui.secretmessageLabel = Block("profilelabel", overlay, {0, 245}, 590, 0.42f, ink, 0.95f);
        ui.secretmessageLabel->SetAlignment(Nui::Alignment::FlushLeft);
    }

    void BuildStatistics()
    {
        // Labels are anchored at the left edge and figures at the right, so texts of any length
        // stay flush with the panel's sides and grow towards the middle.
        const auto anchored = [](NuiText* line, Nui::HorizontalAnchor anchor) {
            line->SetHorizontalAnchor(anchor);
            return line;
        };
        using enum Nui::HorizontalAnchor;
        for (std::size_t i = 0; i < ui.stats.size(); ++i) {
            const float y = 70 - 45.f * i;
            ui.stats[i] = {anchored(Line(Numbered("stats", i), overlay, {-260, y}, 0.45f, statistic), Left),
                           anchored(Line(Numbered("data", i), overlay, {260, y}, 0.45f, statistic), Right)};
        }
        for (std::size_t i = 0; i < ui.targetTime.size(); ++i) {
            // The target times hang from the rows that begin at firstSectionRow, so the stats must
            // be built first and reach far enough to give each target time a row. As children they
            // follow when their row is moved or hidden.
            const StatsRow& row = ui.stats[firstSectionRow + i];
            ui.targetTime[i] = {
                Picture("TTSSpicture", row.data, {22, -22}, "Icon_Map_Acs.png"),
                anchored(Line("TTstats1", row.label, {30, -40}, 0.375f, ink, Message("superstartimeMess")), Left),
                anchored(Line("TTdata1", row.data, {0, -40}, 0.375f, ink), Right)};
        }
        NuiPicture* panel = Picture("statsPanel", overlay, {0, 180}, "LevelBox_An.png");
        ui.statsPanel = {panel,
                         Line("statusheading", panel, {0, 55}, 0.5f, {0.6f, 0.33f, 0}, Message("statuslevelMess")),
                         Line("statuslevel", panel, {0, 5}, 0.55f, white)};
    }

    void BuildAchievements()
    {
        for (std::size_t i = 0; i < ui.achievements.size(); ++i) {
            // Places repeat after five: indices 1 and 6 would both give a height of 106. Boxes
            // that share a place cannot be shown together unless one is moved.
            NuiMultiPicture* box = Pictures("achievementspic", overlay, {0, 210 - 104.f * (i % 5)},
                                            {"AchievementBox_An.png", "AchievementBox_Ac.png", "DailyRewardBox_n.png"});
            ui.achievements[i] = {box, Line("achievementtitle", box, {0, 48}, 0.35f, white),
                                  Line("achievementtask", box, {0, 2}, 0.375f, ink)};
        }
    }

    void BuildTrophies()
    {
        for (std::size_t s = 0; s < ui.trophySet.size(); ++s) {
            TrophySet& set = ui.trophySet[s];
            // Three sets to a row: set 4 has row 1 and column 1, which puts its button at (0, 80).
            const std::size_t row = s / 3, column = s % 3;
            set.button = Button("trophybutton", overlay, {-200 + 200.f * column, 200 - 120.f * row},
                                {"Button_TrophyGroup_An.png", "Button_TrophyGroup_Ap.png"});
            set.title = Line("trophysettitle", set.button, {0, 54}, 0.33f, white);
            for (std::size_t place = 0; place < set.trophy.size(); ++place) {
                // Trophies are numbered from 1 straight through the sets, so the first of the
                // second set is trophiesPerSet + 1. The number picks the picture files, so
                // changing the order of sets or places changes the pictures.
                const std::size_t number = s * trophiesPerSet + place + 1;
                // Each glow starts at the middle of the button, while the trophies stand 60 apart;
                // a glow has to be moved to its trophy before it is shown.
                set.glow[place] =
                    Picture(fmt::format("trophy{}background", place + 1), set.button, {}, "TrophyBaseGlow_An.png");
                set.trophy[place] = Trophy(set.button, {-60 + 60.f * place, -15}, number);
            }
        }
        for (std::size_t place = 0; place < ui.circleButton.size(); ++place)
            ui.circleButton[place] = Button(Numbered("circleButton", place), overlay, {}, {"TrophyLocked_An.png"});
    }

    PopupControls& ui;
    Parent overlay;
    const Palette& palette = CurrentPalette();
    // Both renderers are null until the first OnLayer, and the helpers use them without a check.
    NuiControlRenderer* pictures = nullptr;
    NuiControlRenderer* font = nullptr;

    // A control's look is noted once everything is built, since the steps above adjust it after making it.
    std::vector<std::function<std::function<void()>()>> made;
};

// The container sits 50 above the root's origin, and the positions in the Builder count from
// there: the title's 360 is 410 from the root.
PopupControls::PopupControls(NuiRoot& root) : popupContainer(&NuiContainer::Create("popupContainer", {0, 50}))
{
    popupContainer->SetParent(root);
    Builder(*this).Build();
    // Hidden only after Build has made the restorers, so that this hiding is not taken for part of
    // the controls' normal look.
    Hide(popupContainer);
}

void PopupControls::Reset()
{
    for (const auto& restore : restorers)
        restore();
    // The container did not pass through Add, so no restorer brings it back. SetHidden acts on it
    // alone; Show would reveal all its descendants and undo what the restorers have just done.
    popupContainer->SetHidden(false);
    popupbackgroundbottom->SetHidden(false);
    Show(popupbackground);
    Show(xButton);
}

} // namespace qorn
