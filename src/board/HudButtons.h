// The bar across the top of the screen, and its four buttons. The HUD writes its counters on them.
#pragma once

#include "ui/Controls.h"

namespace qorn {

class HudButtons {
public:
    NuiMultiPicture* HudBar = nullptr; // a picture for each mode: main, kids, quick
    NuiButton* timebackground = nullptr;
    NuiButton* progressbackground = nullptr;
    NuiButton* Tokensbackground = nullptr;
    NuiButton* VCbackground = nullptr;

    Signal<> onTokensPressed;
    Signal<> onCoinsPressed;

    // A grey that brightens and dims again once a second.
    static Colour Pulse(double time);

    // Each makes its button pulse.
    bool flashTime = false;
    bool flashProgress = false;
    bool flashTokens = false;
    bool flashVC = false;

protected:
    void CreateHudButtons(NuiRoot& root);
    void FlashHudButtons();
};

} // namespace qorn
