// The options page: volumes, hints, targeted adverts and the visual style.
#include "popups/PopupPage.h"
#include "popups/pages/Pages.h"
#include "progress/PlayerProgress.h"
#include "shell/Music.h"
#include "shell/Sfx.h"
#include "ui/CustomInput.h"

namespace qorn {
namespace {

constexpr Colour chosenColour{0.97f, 0.37f, 0.6f};
constexpr float switchesCaptionY = -34;
constexpr float switchesY = -134;

// The constructor binds the handlers once and Draw only shows the stored state, so drawing the
// page again adds no second handler.
class OptionsPage : public PopupPage {
public:
    OptionsPage()
    {
        // ShowVolume sets the slider to the value it has just reported, so slider, bar and stored
        // volume agree after each move.
        popup.Listen(ui.volume[MusicRow].slider->onValueChanged, [this](NuiSlider& slider) {
            Player().musicVolume = slider.currentValue();
            ShowVolume(MusicRow, slider.currentValue());
            // SetVolume takes no argument, so the new volume is stored in Player() before this
            // call. The effects slider below has no such step.
            Music::SetVolume();
        });
        popup.Listen(ui.volume[EffectsRow].slider->onValueChanged, [this](NuiSlider& slider) {
            Player().sfxVolume = slider.currentValue();
            ShowVolume(EffectsRow, slider.currentValue());
        });
        OnClick(ui.targetedAdsYes.control, [this] { AskForTargetedAds(true); });
        OnClick(ui.targetedAdsNo.control, [this] { AskForTargetedAds(false); });
        for (int style = 0; style < std::ssize(ui.styleButton); ++style)
            OnClick(ui.styleButton[style], [this, style] { ChooseStyle(style); });
    }

private:
    enum VolumeRow { MusicRow, EffectsRow };
    // Numbers of the popup's texts, counted from 1: hints 1, style 2, adverts 3.
    enum Texts { HintsCaption = 1, StyleCaption, TargetedAdsCaption };

    void Draw() override
    {
        Title(Message("settingsMess"));
        Show(ui.volumeContainer);
        ShowVolume(MusicRow, Player().musicVolume);
        ShowVolume(EffectsRow, Player().sfxVolume);
        DrawSwitches();
        Caption(StyleCaption, "visualstyleMess").Y(-188);
        for (NuiButton* button : ui.styleButton)
            Show(button);
        TickStyle();
    }

    // The hints switch is built from the popup's own yes and no buttons, so its presses arrive
    // here as an answer: yes is On, no is Off.
    void Answer(bool hintsOn) override
    {
        Player().Sethintson(hintsOn);
        DrawSwitches();
    }

    // While the sliders move, their handlers write the two volume fields directly. This call
    // follows once the page is left.
    void Leave() override { Player().SetMusicAndSfxVolume(); }

    Placed<NuiFlowingText> Caption(int text, std::string_view key)
    {
        return Text(text, Message(key)).Scale(0.6f).Tint(PopupColours::caption);
    }

    // The volume is also the bar's horizontal scale: 0.4 draws it at 40% of its width.
    void ShowVolume(VolumeRow row, float volume)
    {
        ui.volume[row].slideBar->SetScale({volume, 1});
        ui.volume[row].slider->SetCurrentValue(volume);
    }

    // The switch for hints has the row to itself where the privacy rules offer none for adverts.
    void DrawSwitches()
    {
        // The setting has three states: empty where no choice is offered, else true or false. It
        // is tested with has_value before it is read, as reading an empty optional is undefined.
        const std::optional<bool> targetedAds = popup.outlets.targetedAdsSetting();
        DrawSwitch(HintsCaption, "hintsMess", ui.yes, ui.no, targetedAds.has_value() ? -150 : 0, Player().hintson);
        if (targetedAds.has_value())
            DrawSwitch(TargetedAdsCaption, "TargetedAdsMess", ui.targetedAdsYes, ui.targetedAdsNo, 150, *targetedAds);
        else
            Hide(Text(TargetedAdsCaption), ui.targetedAdsYes.control, ui.targetedAdsNo.control);
    }

    void DrawSwitch(int text, std::string_view key, const PopupControls::SmallButton& on,
                    const PopupControls::SmallButton& off, float x, bool isOn)
    {
        Caption(text, key).At(x, switchesCaptionY).Fit(320);
        // Exactly one of the pair gets the chosen colour. With both switches shown, the hints
        // buttons stand at -202 and -98 and the advert buttons at 98 and 202.
        Button(on, Message("onMess")).At(x - 52, switchesY).Tint(isOn ? chosenColour : Colours::grey);
        Button(off, Message("offMess")).At(x + 52, switchesY).Tint(isOn ? Colours::grey : chosenColour);
    }

    // The privacy flow has views of its own, and the player may change their mind in them.
    void AskForTargetedAds(bool wanted)
    {
        // An empty optional equals neither true nor false, so this returns only when the pressed
        // choice is already in force.
        if (popup.outlets.targetedAdsSetting() == wanted)
            return;
        // Input stays off until the callback turns it on again, so the callback has to run however
        // the flow ends.
        CustomInput::comp().SetEnabled(false);
        popup.outlets.changeTargetedAds(wanted, [this] {
            CustomInput::comp().SetEnabled(true);
            // Another page may be listening by the time the flow ends, and redrawing then would
            // put these switches on top of it. DrawSwitches reads the setting afresh and does not
            // rely on `wanted`.
            if (popup.ListeningPage() == this)
                DrawSwitches();
        });
    }

    void ChooseStyle(int style)
    {
        Sfx::Play("select");
        Player().Setvisualstyle(style);
        TickStyle();
    }

    void TickStyle()
    {
        // A stored style outside the buttons is ticked as the nearest one, so -1 ticks button 0.
        // The stored value is not changed. There must be at least one button, or the upper bound
        // falls below the lower.
        const int style = std::clamp(Player().visualstyle, 0, static_cast<int>(ui.styleButton.size()) - 1);
        Show(ui.styletick)->SetLocalPosition(ui.styleButton[style]->localPosition());
    }
};

} // namespace

void InstallSettingsPages(Popup& popup)
{
    popup.Install<OptionsPage>({popupid::SETTINGS_AUDIO});
}

} // namespace qorn
