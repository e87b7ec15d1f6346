/*
 * Draws a shaded ground and the logo with a camera of its own, on an object that survives the
 * change of scene until Destroy is called. Start loads the main atlas for the logo and keeps it,
 * so that Atlas can share it.
 */
#include "shell/boot/Splash.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "ui/CompoundTexture.h"
#include "ui/DrawLayer.h"
#include "ui/Sprite.h"

namespace qorn {
namespace {

constexpr Splash::Layout layout3By4{1.1f, 30};
constexpr Splash::Layout layout2By3{1, 40};
constexpr Splash::Layout layout9By16{0.82f, 50};

constexpr Colour groundTop = Colour::FromBytes(0, 200, 237);
constexpr Colour groundBottom = Colour::FromBytes(0, 79, 237);

void AddQuad(MeshRenderer& mesh, const Rect& place, const Quad& uvs, Colour bottom, Colour top)
{
    const Quad corners = QuadOf(place);
    // In the order of the corners: the first and last are at the bottom, the middle two at the
    // top, which shades the quad vertically.
    const std::array colours{bottom, top, top, bottom};
    for (std::size_t i = 0; i < corners.size(); ++i)
        mesh.vertices.push_back({corners[i], uvs[i], colours[i]});
}

} // namespace

Splash::Layout Splash::LayoutFor(float screenAspect)
{
    // 3:4 is 0.75 and takes the first layout, 2:3 is about 0.667 and takes the second, and 9:16 is
    // about 0.56 and takes the third, as does anything narrower.
    return screenAspect > 0.7f ? layout3By4 : screenAspect > 0.6f ? layout2By3 : layout9By16;
}

void Splash::Destroy()
{
    if (const Splash* splash = instance()) {
        splash->Object().SetActive(false);
        splash->Object().Destroy();
    }
}

void Splash::Awake()
{
    Object().KeepAcrossScenes();
    Object().layer = LayerOrder(DrawLayer::Splash);
}

void Splash::Start()
{
    // Half the view's height, so logoY counts in units of a screen 1024 high, up from the middle.
    const Camera& camera = Object().Add<Camera>(512.0f);
    auto& ground = SceneObject::Create("ground", &Object()).Add<MeshRenderer>(&camera);
    AddQuad(ground, camera.View(), Quad{}, groundBottom, groundTop);

    atlas = TextureAtlasAsset::Load("Atlas");
    const TextureAtlas::SubTexture& picture = atlas->theTextureAtlas()->Require("Title_Logo.png");
    const Layout layout = LayoutFor(camera.Aspect());
    auto& logo = SceneObject::Create("logo", &Object()).Add<MeshRenderer>(&camera, Material{atlas->texture()});
    AddQuad(logo, Rect::Around({0, layout.logoY}, picture.frame.Size() * layout.logoScale),
            QuadBetween(picture.uvMin, picture.uvMax), Colours::white, Colours::white);
}

} // namespace qorn
