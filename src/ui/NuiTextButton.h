// A line of text that is pressed like a button, and shows its look by its colour.
#pragma once

#include "ui/NuiText.h"
#include "ui/NuiTouchable.h"

namespace qorn {

class NuiTextButton : public NuiPushable<NuiTextButton, NuiText> {
public:
    static constexpr std::string_view className = "NuiTextButton";

    // The colours are up, down and locked. Those left out are the first; with none, or too many, all are white.
    static NuiTextButton& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                 std::string_view text, Vec2 scale, const std::vector<Colour>& colours, float depth);
    static NuiTextButton& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                 std::string_view text, float scale, const std::vector<Colour>& colours, float depth);

protected:
    void SyncSprites() override;
};

} // namespace qorn
