// The look that the start menu's buttons and captions share.
#pragma once

#include "shell/Renderers.h"
#include "ui/Controls.h"

namespace qorn::MenuControls {

// The quick column sets this again on its rows, with each row's alpha, as it fades them.
inline constexpr Colour pressed{0.8f, 0.8f, 0.8f};

// Where a button has no pressed picture of its own, the caller passes one face as both `up` and
// `down`, and the darker tint alone shows the press.
inline NuiButton& Button(std::string id, NuiBaseControl& parent, Vec2 position, std::string_view up,
                         std::string_view down, float scale, float depth)
{
    auto& button = NuiButton::Create(std::move(id), Renderers::comp().popupTrophyRenderer, position, up, down, depth);
    button.SetParent(parent);
    button.SetScale(scale);
    button.SetDownColour(pressed);
    return button;
}

inline NuiPicture& Picture(std::string id, NuiBaseControl& parent, Vec2 position, std::string_view name, float depth)
{
    auto& picture = NuiPicture::Create(std::move(id), Renderers::comp().popupTrophyRenderer, position, name, depth);
    picture.SetParent(parent);
    return picture;
}

// The caller gives a height alone, since x is fixed at 0. Texts have a renderer of their own,
// apart from the pictures'.
inline NuiText& Label(std::string id, NuiBaseControl& parent, float top, std::string_view text, float scale,
                      Colour colour, float depth)
{
    auto& label =
        NuiText::Create(std::move(id), Renderers::comp().trophyFontRenderer, {0, top}, text, scale, colour, depth);
    label.SetParent(parent);
    return label;
}

} // namespace qorn::MenuControls
