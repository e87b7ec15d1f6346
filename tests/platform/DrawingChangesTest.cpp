#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlWindow.h"

#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

namespace qorn {
namespace {

constexpr Rect wholeScreen{0, 0, 1, 1};

// A quad from `min` to `max`, in the list's coordinates from -1 to 1.
void AddQuad(DrawList& list, Vec2 min, Vec2 max, Colour32 colour = {})
{
    for (const Vec2 corner : {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}})
        list.vertices.push_back({corner, (corner + Vec2{1, 1}) / 2, colour});
}

void AddCall(DrawList& list, const Texture* texture, Rect clip = wholeScreen)
{
    list.calls.push_back(
        {texture, texture ? texture->serial : 0, clip, static_cast<std::uint32_t>(list.vertices.size())});
}

void CloseCall(DrawList& list)
{
    list.calls.back().vertexCount = static_cast<std::uint32_t>(list.vertices.size()) - list.calls.back().firstVertex;
}

// Four quads in a row along the bottom, then a large one above them through another texture.
DrawList Scene(const Texture* letters, const Texture* panel)
{
    DrawList list;
    AddCall(list, letters);
    for (int quad = 0; quad < 4; ++quad)
        AddQuad(list, {-1 + 0.5f * static_cast<float>(quad), -1}, {-0.75f + 0.5f * static_cast<float>(quad), -0.5f});
    CloseCall(list);
    AddCall(list, panel, {0, 0.5f, 1, 0.5f});
    AddQuad(list, {-1, 0}, {1, 1});
    CloseCall(list);
    return list;
}

void ExpectNear(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.width, expected.width, 1e-6);
    EXPECT_NEAR(actual.height, expected.height, 1e-6);
}

TEST(ChangedArea, TakesInOnlyTheQuadsThatDiffer)
{
    const Texture letters({8, 8});
    const Texture panel({8, 8});
    const Texture other({8, 8});
    const DrawList before = Scene(&letters, &panel);
    const Rect secondQuad{0.25f, 0, 0.125f, 0.25f};

    DrawList moved = before;
    moved.vertices[5].position.x += 0.5f; // a corner of the second quad, to the middle of the screen
    ExpectNear(ChangedArea(before, moved), {0.25f, 0, 0.25f, 0.25f});

    DrawList recoloured = before;
    recoloured.vertices[4].colour = Colour32(Colours::black);
    ExpectNear(ChangedArea(before, recoloured), secondQuad);

    // A quad taken out in the middle shifts all after it, and only it has changed.
    DrawList shorter = before;
    shorter.vertices.erase(shorter.vertices.begin() + 4, shorter.vertices.begin() + 8);
    shorter.calls[0].vertexCount -= 4;
    shorter.calls[1].firstVertex -= 4;
    ExpectNear(ChangedArea(before, shorter), secondQuad);
    ExpectNear(ChangedArea(shorter, before), secondQuad);

    // The panel is clipped to the top half of the screen.
    DrawList otherPanel = before;
    otherPanel.calls[1] = {&other, other.serial, otherPanel.calls[1].clip, 16, 4};
    ExpectNear(ChangedArea(before, otherPanel), {0, 0.5f, 1, 0.5f});

    DrawList darker = before;
    darker.background = Colours::white;
    ExpectNear(ChangedArea(before, darker), wholeScreen);

    EXPECT_TRUE(ChangedArea(before, before).IsEmpty());
    EXPECT_TRUE(ChangedArea({}, {}).IsEmpty());
    ExpectNear(ChangedArea({}, before), {0, 0, 1, 1});
}

// Through the window's picture, which a GlRenderer draws into.
class Renderer : public ::testing::Test {
protected:
    static constexpr PixelSize size{64, 96};

    std::vector<std::uint8_t> Picture() const
    {
        std::vector<std::uint8_t> pixels(std::size_t{4} * size.width * size.height);
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    std::shared_ptr<Texture> Stripes(std::uint8_t shade) const
    {
        Image image{{4, 4}, std::vector<std::uint8_t>(64, 255)};
        for (std::size_t pixel = 0; pixel < 16; pixel += 2)
            image.pixels[pixel * 4] = image.pixels[pixel * 4 + 3] = shade;
        return std::make_shared<GlTexture>(image.size, ReadyPicture(Mipmaps::From(image, Mipmaps::mostLevels)),
                                           TextureFilter::Linear);
    }

    const GlWindow window{GlWindow::Kind::OffScreen, size};
    const Rect viewport = Rect::FromCorners({}, size.AsVec2());
    GlRenderer renderer;
};

TEST_F(Renderer, DrawsTheSamePictureWhetherItDrawsAllOrOnlyTheChanges)
{
    const auto letters = Stripes(40);
    const auto panel = Stripes(200);
    const DrawList before = Scene(letters.get(), panel.get());
    DrawList after = before;
    after.vertices[5].position.x += 0.3f; // half way across a pixel's edge
    after.vertices[16].colour.a = 100;    // the panel, partly seen through
    after.vertices.erase(after.vertices.begin() + 8, after.vertices.begin() + 12);
    after.calls[0].vertexCount -= 4;
    after.calls[1].firstVertex -= 4;

    renderer.DrawChanges(before, wholeScreen, viewport);
    const std::vector<std::uint8_t> old = Picture();
    renderer.DrawChanges(after, ChangedArea(before, after), viewport);
    const std::vector<std::uint8_t> changed = Picture();
    renderer.Draw(after, viewport);
    const std::vector<std::uint8_t> drawnAnew = Picture();

    EXPECT_NE(old, drawnAnew);
    EXPECT_EQ(changed, drawnAnew);
}

} // namespace
} // namespace qorn
