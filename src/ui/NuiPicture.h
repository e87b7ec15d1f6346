// Pictures from a renderer's atlas, tinted with the control's colour. Creation throws on a name that the atlas lacks.
#pragma once

#include "ui/NuiBaseControl.h"

namespace qorn {

class NuiPicture : public NuiBaseControl {
public:
    static constexpr std::string_view className = "NuiPicture";

    // An empty name gives the whole texture, with no size until one is set. The shifts are the fractions cut off
    // the picture at its left and bottom, and then off what remains at its right and top; the size stays.
    static NuiPicture& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                              std::string_view textureName, float depth, Vec2 uvMinShift = {}, Vec2 uvMaxShift = {});

protected:
    void Init(const Nui::Frame& frame, float depth);
    void Sync() override;

private:
    Vec2 minUV;
    Vec2 maxUV;
};

// Shows one of several pictures, at that picture's size.
class NuiMultiPicture : public NuiPicture {
public:
    static constexpr std::string_view className = "NuiMultiPicture";

    static NuiMultiPicture& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                   const std::vector<std::string>& textureNames, float depth);

    int textureIndex() const { return index; }
    void SetTextureIndex(int value) { Change(index, value); }

protected:
    void Sync() override;

private:
    std::vector<Nui::Frame> frames;
    int index = 0;
};

} // namespace qorn
