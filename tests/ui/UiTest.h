// A small scene for the toolkit: a screen of 1024 pixels square, one pixel to a unit, with an atlas and a font.
#pragma once

#include "harness/EngineTest.h"
#include "ui/Controls.h"

#include <gmock/gmock.h>

namespace qorn {

// GoogleTest finds this by the argument's type and uses it to show a point when an expectation
// fails.
inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

// The tests count on these sizes: half a width is how far a picture reaches from its centre, and
// the three widths differ so that pictures can be told apart.
inline constexpr std::string_view testAtlas = R"({"meta": {"size": {"w": 512, "h": 256}}, "frames": {
    "up":    {"frame": {"x": 10,  "y": 20, "w": 100, "h": 40}},
    "down":  {"frame": {"x": 120, "y": 20, "w": 120, "h": 60}},
    "thumb": {"frame": {"x": 256, "y": 0,  "w": 40,  "h": 40}}}})";

// The space has an advance and no picture, 66 leaves out its place in the sheet, and 8364 lies
// beyond a single byte.
inline constexpr std::string_view testFont = R"(common lineHeight=40 base=32 scaleW=256 scaleH=128
char id=32 xadvance=10
char id=65 x=10 y=20 width=8 height=16 xoffset=1 yoffset=4 xadvance=10
char id=66 width=12 height=16 yoffset=4 xadvance=12
char id=8364 width=30 height=16 yoffset=4 xadvance=30)";

class UiTest : public EngineTest {
protected:
    using enum TouchPhase;

    static constexpr Vec2 middle{512, 512};

    // Half a height of 512 units on 1024 pixels gives one pixel to a unit. The screen's size is
    // set before Restart, and the camera is made before the touch boxes and renderers that are
    // given its view or the camera itself.
    UiTest()
    {
        window.size = {1024, 1024};
        Restart();
        Spawn<CustomInput>("input");
        camera = &NuiCamera::Create("camera", 512);
        TouchBox::SetOrthoSize(camera->camera.ViewSize());
        pictures = &NuiControlRenderer::Create("pictures", DrawLayer::MainPictures, *camera,
                                               atlas = Asset<TextureAtlasAsset>(testAtlas));
        glyphs =
            &NuiControlRenderer::Create("glyphs", DrawLayer::MainFont, *camera, font = Asset<FontSheetAsset>(testFont));
    }

    // One texel is enough for a texture, as sizes come from the descriptor. OnEnable is called by
    // hand, and last, when the material and the text are in place.
    template <typename T>
    std::shared_ptr<T> Asset(std::string_view descriptor)
    {
        auto asset = std::make_shared<T>();
        asset->material = Material{graphics.CreateTexture({{1, 1}}, TextureFilter::Linear)};
        asset->textAsset = descriptor;
        asset->OnEnable();
        return asset;
    }

    // From the middle of the screen.
    void Finger(TouchPhase phase, Vec2 position) { StepTouch(phase, middle + position); }

    // The plain pointers are to what Create made, and the fixture deletes none of them. The atlas
    // and font are shared, so a test can change them under a renderer.
    NuiCamera* camera;
    std::shared_ptr<TextureAtlasAsset> atlas;
    std::shared_ptr<FontSheetAsset> font;
    NuiControlRenderer* pictures;
    NuiControlRenderer* glyphs;
};

} // namespace qorn
