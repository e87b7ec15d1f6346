#include "platform/desktop/GlGraphics.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlWindow.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/SystemClock.h"

#include <SDL2/SDL.h>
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

// A small striped picture, partly seen through, in the current context.
std::shared_ptr<Texture> Stripes(std::uint8_t shade)
{
    Image image{{4, 4}, std::vector<std::uint8_t>(64, 255)};
    for (std::size_t pixel = 0; pixel < 16; pixel += 2)
        image.pixels[pixel * 4] = image.pixels[pixel * 4 + 3] = shade;
    return std::make_shared<GlTexture>(image.size, ReadyPicture(Mipmaps::From(image, Mipmaps::mostLevels)),
                                       TextureFilter::Linear);
}

} // namespace
} // namespace qorn

// Read by the leak checker of a sanitized build. SDL's video, once shut down, leaves a few of its allocations behind,
// and only these tests shut it down.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libSDL2\n";
}

namespace qorn {
namespace {

// A window made off the screen starts SDL's video without its handlers of SIGTERM and SIGINT, and the video stays up
// for the next window. So a test that starts it shuts it down, and a later test of a window on the screen gets them.
class VideoAsFound {
public:
    VideoAsFound() = default;
    VideoAsFound(const VideoAsFound&) = delete;
    VideoAsFound& operator=(const VideoAsFound&) = delete;

    ~VideoAsFound()
    {
        if (wasUp)
            return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    }

private:
    const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
};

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

    const VideoAsFound video; // outlives the window
    const GlWindow window{GlWindow::Kind::OffScreen, size};
    const Rect viewport = Rect::FromCorners({}, size.AsVec2());
    GlRenderer renderer;
};

// A change of each kind: a corner moved half way across a pixel's edge, the panel partly seen through, a quad gone.
DrawList Changed(DrawList list)
{
    list.vertices[5].position.x += 0.3f;
    list.vertices[16].colour.a = 100;
    list.vertices.erase(list.vertices.begin() + 8, list.vertices.begin() + 12);
    list.calls[0].vertexCount -= 4;
    list.calls[1].firstVertex -= 4;
    return list;
}

// Through its own copy of the picture, and straight into a window's buffer that keeps the last frame.
TEST_F(Renderer, DrawsTheSamePictureWhetherItDrawsAllOrOnlyTheChanges)
{
    const auto letters = Stripes(40);
    const auto panel = Stripes(200);
    const DrawList before = Scene(letters.get(), panel.get());
    const DrawList after = Changed(before);

    for (const std::optional<int> age : {std::optional<int>(), std::optional(1)}) {
        SCOPED_TRACE(age.value_or(0));
        GlRenderer renderer;
        renderer.DrawChanges(before, wholeScreen, {size, viewport, age});
        const std::vector<std::uint8_t> old = Picture();
        if (!age) {
            glClearColor(1, 0, 0, 1); // what a swap may leave behind
            glClear(GL_COLOR_BUFFER_BIT);
        }
        renderer.DrawChanges(after, ChangedArea(before, after), {size, viewport, age});
        const std::vector<std::uint8_t> changed = Picture();
        renderer.Draw(after, viewport);
        const std::vector<std::uint8_t> drawnAnew = Picture();

        EXPECT_NE(old, drawnAnew);
        EXPECT_EQ(changed, drawnAnew);
    }
}

// A window of two buffers: each holds the frame before last, so it misses the changes of two frames.
TEST_F(Renderer, DrawsWhatABufferHasMissedSinceItWasLastDrawn)
{
    const auto letters = Stripes(40);
    const auto panel = Stripes(200);
    const DrawList first = Scene(letters.get(), panel.get());
    const DrawList second = Changed(first);
    DrawList third = second;
    third.vertices[0].position.y += 0.2f;

    struct Buffer {
        Buffer()
        {
            glGenTextures(1, &colours);
            glBindTexture(GL_TEXTURE_2D, colours);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glGenFramebuffers(1, &framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colours, 0);
            glClearColor(1, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        ~Buffer()
        {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteTextures(1, &colours);
        }
        unsigned framebuffer = 0;
        unsigned colours = 0;
    };
    const Buffer one;
    const Buffer other;

    glBindFramebuffer(GL_FRAMEBUFFER, one.framebuffer);
    renderer.DrawChanges(first, wholeScreen, {size, viewport, 1});
    glBindFramebuffer(GL_FRAMEBUFFER, other.framebuffer);
    renderer.DrawChanges(second, ChangedArea(first, second), {size, viewport, 2}); // a buffer never drawn
    const std::vector<std::uint8_t> secondDrawn = Picture();
    glBindFramebuffer(GL_FRAMEBUFFER, one.framebuffer);
    renderer.DrawChanges(third, ChangedArea(second, third), {size, viewport, 2});
    const std::vector<std::uint8_t> thirdDrawn = Picture();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer.Draw(second, viewport);
    EXPECT_EQ(secondDrawn, Picture());
    renderer.Draw(third, viewport);
    EXPECT_EQ(thirdDrawn, Picture());
}

// The game's window in tests and benchmarks: it says that a swap keeps its picture, and it does.
TEST_F(Renderer, AWindowThatIsNeverShownKeepsItsPictureThroughASwap)
{
    ASSERT_EQ(window.BackBufferAge(), 1);
    const auto letters = Stripes(40);
    renderer.Draw(Scene(letters.get(), letters.get()), viewport);
    const std::vector<std::uint8_t> drawn = Picture();
    window.SwapBuffers();
    EXPECT_EQ(drawn, Picture());
}

TEST_F(Renderer, ClearsTheBarsOfALetterboxEachTimeItShowsTheChanges)
{
    const auto letters = Stripes(40);
    const auto panel = Stripes(200);
    const DrawList before = Scene(letters.get(), panel.get());
    DrawList after = before;
    after.vertices[16].colour.a = 100;
    const Rect box{4, 8, 56, 80};

    renderer.DrawChanges(before, wholeScreen, {size, box, std::nullopt});
    glClearColor(1, 0, 0, 1); // what a swap may leave behind
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.DrawChanges(after, ChangedArea(before, after), {size, box, std::nullopt});
    const std::vector<std::uint8_t> changed = Picture();
    renderer.DrawChanges(after, wholeScreen, {size, box, std::nullopt});
    EXPECT_EQ(changed, Picture());

    int red = 0;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (!box.Contains({static_cast<float>(x), static_cast<float>(y)}))
                red += changed[(static_cast<std::size_t>(y) * size.width + x) * 4] != 0 ? 1 : 0;
    EXPECT_EQ(red, 0);
}

// The game's own window, whatever way it draws: after a run of frames that each change a little, it shows what
// drawing the last of them afresh would.
TEST(WindowGraphics, ShowsAfterManyChangesWhatAFreshDrawingWould)
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    constexpr PixelSize size{64, 96};
    const SystemClock clock;
    SdlWindow window(clock, size, false);
    WindowGraphics graphics(window);
    const auto letters = Stripes(40);
    const auto panel = Stripes(200);

    DrawList shown = Scene(letters.get(), panel.get());
    graphics.Present(shown, wholeScreen);
    for (int frame = 0; frame < 60; ++frame) {
        DrawList next = shown;
        const auto step = static_cast<float>(frame % 7) / 50;
        for (std::size_t corner = 0; corner < 4; ++corner)
            next.vertices[frame % 4 * 4 + corner].position.y += frame % 2 == 0 ? step : -step;
        next.vertices[16].colour.a = static_cast<std::uint8_t>(100 + frame * 2);
        graphics.Present(next, ChangedArea(shown, next));
        shown = next;
    }

    const auto picture = [size] {
        std::vector<std::uint8_t> pixels(std::size_t{4} * size.width * size.height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    const std::vector<std::uint8_t> inWindow = picture();
    GlRenderer().Draw(shown, Rect::FromCorners({}, size.AsVec2()));
    EXPECT_EQ(inWindow, picture());
}

} // namespace
} // namespace qorn
