// The control panel's pages for the waterfall and the two networks behind it.
#pragma once

#include "platform/sdk/MediationSdk.h"
#include "support/panel/ControlPanelPage.h"

namespace qorn::Common {

// Names a banner position for the pages declared below, calling anything that is not Top "Bottom".
// The pages are drawn anew by each Draw, so whatever must last from one draw to the next is a
// field. The waterfall page has no such fields and reads the waterfall each time. The two network
// pages keep the text that was typed and the latest outcome, which callbacks and signals also
// write to.
constexpr std::string_view NameOf(BannerPosition position)
{
    return position == BannerPosition::Top ? "Top" : "Bottom";
}

class AdWaterfallControlPanel : public Support::ControlPanelPage {
public:
    void Draw(const Rect& rect) override;

private:
    static void DrawButtons(Vec2 size);
};

class ISControlPanel : public Support::ControlPanelPage {
public:
    void Draw(const Rect& rect) override;

private:
    void Awake() override;
    void DrawState(Vec2 size) const;
    void DrawBanner(Vec2 size);
    void DrawAdverts(Vec2 size);
    void DrawOfferwall(Vec2 size);
    void DrawConsentView(Vec2 size);
    void DrawLastShown();

    BannerPosition bannerPosition = BannerPosition::Top;
    std::string placement; // empty for the default one
    std::string info;
    int lastShownSelection = 0;
};

class TJControlPanel : public Support::ControlPanelPage {
public:
    void Draw(const Rect& rect) override;
    void Log(std::string_view s);

private:
    void Awake() override;
    void DrawPlacement(Vec2 size);
    void DrawCurrency(Vec2 size);
    void SetStatus(std::string text);

    std::string placement;
    std::string currencyToSpend;
    std::string status;
    Support::ControlPanelScrollView log;
};

} // namespace qorn::Common
