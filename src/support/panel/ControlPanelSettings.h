/*
 * Holds the panel's layout values and derives the menu's measures from them. The derived ones are
 * computed at each call, so they follow a changed field, and WithinLimits should come before them
 * where the values are unchecked.
 */
#pragma once

#include <algorithm>
#include <limits>

namespace qorn::Common::Support {

// The control panel's layout. Heights and the font are fractions of the screen's height, widths of its width.
struct ControlPanelSettings {
    int NumColumns = 2;
    float TopPadding = 0;
    float BottomPadding = 0;
    float NavigationButtonHeight = 0.07f;
    float ButtonHeight = 0.065f;
    float VerticalSpace = 0.01f;
    float FontSize = 0.0165f;
    float ScrollBarSize = 0.075f;
    bool searchOnSceneLoad = true;
    bool showGroups = false;
    int layer = std::numeric_limits<int>::max();

    static constexpr float NavigationButtonWidth = 0.497f;

    float NavigationFontSize() const { return NavigationButtonHeight * 0.65f; }
    // The default scroll bar of 0.075 leaves 0.905, which ButtonWidth splits into two columns of
    // 0.4525.
    float MenuWidth() const { return 1 - ScrollBarSize - 0.02f; }
    float ButtonWidth() const { return MenuWidth() / static_cast<float>(NumColumns); }
    float HorizontalSpace() const { return NumColumns == 1 ? 0 : NumColumns == 2 ? 0.005f : 0.001f; }

    // Works on a copy and leaves the original as it was. At least one column keeps ButtonWidth
    // from dividing by zero. The switches and the layer pass through unchanged.
    ControlPanelSettings WithinLimits() const
    {
        ControlPanelSettings limited = *this;
        limited.NumColumns = std::clamp(NumColumns, 1, 3);
        limited.TopPadding = std::clamp(TopPadding, 0.0f, 0.15f);
        limited.BottomPadding = std::clamp(BottomPadding, 0.0f, 0.15f);
        limited.NavigationButtonHeight = std::clamp(NavigationButtonHeight, 0.04f, 0.1f);
        limited.ButtonHeight = std::clamp(ButtonHeight, 0.03f, 0.1f);
        limited.VerticalSpace = std::clamp(VerticalSpace, 0.0f, 0.02f);
        limited.FontSize = std::clamp(FontSize, 0.008f, 0.025f);
        limited.ScrollBarSize = std::clamp(ScrollBarSize, 0.05f, 0.1f);
        return limited;
    }
};

} // namespace qorn::Common::Support
