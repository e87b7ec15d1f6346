/*
 * Builds controls and sprites on small test sheets, steps the engine and reads the finished
 * vertices back. Setters change a control, the next step rebuilds what is needed and the renderer
 * sorts its quads into one vertex list, from which LeftEdges takes one number per quad. Those
 * numbers show position and drawing order at once. A test therefore has to step between a change
 * and its check. The renderers for pictures and glyphs come from the fixture, and the expected
 * edges follow from the sizes in its sheets.
 */
#include "UiTest.h"
#include "ui/Inspection.h"
#include "ui/SpriteBatchExtensions.h"
#include "ui/SpriteExample.h"

namespace qorn {
namespace {

using testing::ElementsAre;
using Horizontal = Nui::HorizontalAnchor;
using Vertical = Nui::VerticalAnchor;

class Drawing : public UiTest {
protected:
    // The left edge of each quad, in the order of drawing.
    static std::vector<float> LeftEdges(const NuiControlRenderer* renderer)
    {
        std::vector<float> edges;
        const std::vector<Vertex>& vertices = renderer->spriteBatch().meshRenderer().vertices;
        // A quad is four vertices in a row, and its first one is a left corner.
        for (std::size_t i = 0; i < vertices.size(); i += 4)
            edges.push_back(vertices[i].position.x);
        return edges;
    }
};

class GameUpdate : public Component {
public:
    // Starts as an empty action because calling an empty std::function would throw.
    std::function<void()> action = [] {};
    void Update() override { action(); }
};

TEST_F(Drawing, AnchorsScaleAndOffsetPlaceTheQuad)
{
    // The picture is 100 by 40. The anchor names the point that sits on the position, and the
    // offset is subtracted without being scaled: in the last case 200 by 20 hangs from its top
    // right corner, so y is 0 - 20 - 5 = -25.
    const struct {
        Horizontal horizontal;
        Vertical vertical;
        Vec2 scale, offset;
        Rect expected;
    } cases[] = {
        {Horizontal::Centre, Vertical::Centre, {1, 1}, {}, {-50, -20, 100, 40}},
        {Horizontal::Left, Vertical::Bottom, {1, 1}, {10, 0}, {-10, 0, 100, 40}},
        {Horizontal::Right, Vertical::Top, {2, 0.5f}, {0, 5}, {-200, -25, 200, 20}},
    };
    NuiPicture& picture = NuiPicture::Create("", *pictures, {}, "up", 0);
    // A control created without a name makes one from its type and a number.
    EXPECT_EQ(picture.id(), "NuiPicture [1]");
    for (const auto& test : cases) {
        picture.SetHorizontalAnchor(test.horizontal);
        picture.SetVerticalAnchor(test.vertical);
        picture.SetScale(test.scale);
        picture.SetAnchorOffset(test.offset);
        Step();
        EXPECT_EQ(picture.sprites()[0]->positions(), QuadOf(test.expected));
    }
}

TEST_F(Drawing, ChildrenFollowTheirParentsPlaceButNotItsSwitches)
{
    NuiContainer& group = NuiContainer::Create("group", {100, 0});
    NuiPicture& picture = NuiPicture::Create("picture", *pictures, {10, 0}, "up", 0);
    picture.SetParent(group);
    EXPECT_EQ(picture.position(), Vec2(110, 0));
    Step();

    group.SetLocalRotation(90);
    group.SetHidden(true);
    Step();
    ASSERT_TRUE(picture.DrawnRect());
    // In the group's space the lower left corner is (10 - 50, -20) = (-40, -20). A quarter turn
    // makes it (20, -40), and the group's 100 moves it to (120, -40).
    EXPECT_LT(Length(picture.sprites()[0]->positions()[0] - Vec2(120, -40)), 0.001f);

    group.SetHiddenRecursive(true);
    Step();
    EXPECT_TRUE(engine->compositor.List().calls.empty());

    // Detached first, the picture is out of reach of the group's recursive switch and stays
    // hidden.
    picture.SetParent(nullptr);
    group.SetHiddenRecursive(false);
    EXPECT_TRUE(picture.hidden());
}

TEST_F(Drawing, OneCallDrawsTheVisibleQuadsByDepthThenAge)
{
    std::vector<NuiPicture*> made;
    // At 50 + index and with half a width of 50, the left edge equals the index, so the edges read
    // as picture numbers. The greater depth is drawn first, and equal depths go by age.
    for (const float depth : {0, 5, 0, 5})
        made.push_back(&NuiPicture::Create("", *pictures, {50.0f + made.size(), 0}, "up", depth));
    Step();
    EXPECT_THAT(LeftEdges(pictures), ElementsAre(1, 3, 0, 2));
    EXPECT_EQ(engine->compositor.List().calls.size(), 1u);

    // Picture 2 now comes before 3, because age counts from creation and not from the change of
    // depth.
    made[2]->SetDepth(5);
    made[1]->SetHidden(true);
    Step();
    EXPECT_THAT(LeftEdges(pictures), ElementsAre(2, 3, 0));

    // A change that is still pending when its control is destroyed must not bring the quad back.
    made[3]->SetColour(Colours::red);
    made[3]->Object().Destroy();
    Step(2);
    EXPECT_THAT(LeftEdges(pictures), ElementsAre(2, 0));
}

TEST_F(Drawing, EveryShortFormOfASpriteMakesTheSameCorners)
{
    using namespace SpriteBatchExtensions;
    SpriteBatch& batch = pictures->spriteBatch();
    const Quad corners{{{10, 20}, {10, 60}, {40, 60}, {40, 20}}};
    // The short forms describe the same corners: 10 + 30 = 40 and 20 + 40 = 60, or a centre of
    // (25, 40) with half of 30 by 40 on either side. Forms without a part use the whole texture,
    // and those without a tint are white.
    const Rect rect{10, 20, 30, 40};
    const Vec2 centre{25, 40};
    const Vec2 size{30, 40};
    const Quad part{{{0.25f, 0.5f}, {0.25f, 1}, {0.5f, 1}, {0.5f, 0.5f}}};
    const Rect partRect{0.25f, 0.5f, 0.25f, 0.5f};
    const Vec2 minUV{0.25f, 0.5f};
    const Vec2 maxUV{0.5f, 1};
    const Quad whole{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    const Colour tint = Colours::red;

    struct Made {
        // Held by reference and read after the last sprite is made, so sprites must keep their
        // place while the batch grows.
        const SPRITE& sprite;
        const Quad& uvs;
        Colour colour;
    };
    const Made made[] = {
        {CreateSprite(batch, corners, part, tint, 1, 0), part, tint},
        {CreateSprite(batch, corners, partRect, tint, 1, 0), part, tint},
        {CreateSprite(batch, rect, partRect, tint, 1, 0), part, tint},
        {CreateSprite(batch, corners, minUV, maxUV, tint, 1, 0), part, tint},
        {CreateSprite(batch, rect, partRect, 1, 0), part, Colours::white},
        {CreateSprite(batch, rect, minUV, maxUV, 1, 0), part, Colours::white},
        {CreateSprite(batch, centre, size, partRect, 1, 0), part, Colours::white},
        {CreateSprite(batch, centre, size, minUV, maxUV, 1, 0), part, Colours::white},
        {CreateSprite(batch, rect, 1, 0), whole, Colours::white},
        {CreateSprite(batch, centre, size, 1, 0), whole, Colours::white},
    };
    for (std::size_t form = 0; form < std::size(made); ++form) {
        const auto& [sprite, uvs, colour] = made[form];
        EXPECT_EQ(sprite.positions(), corners) << form;
        EXPECT_EQ(sprite.uvs(), uvs) << form;
        EXPECT_EQ(sprite.colour(), colour) << form;
        EXPECT_FALSE(sprite.hidden()) << form;
    }
}

TEST_F(Drawing, WhatTheGameChangesIsDrawnInTheSameFrame)
{
    NuiMultiPicture& picture = NuiMultiPicture::Create("picture", *pictures, {}, {"up", "down"}, 0);
    NuiMultilineText& block = NuiMultilineText::Create("block", *glyphs, {}, "", 1, Colours::white, 0);
    Step();
    // Spawned after the controls and acting in its own Update, the game changes them late in the
    // frame; the one step that follows must already show the new picture and text.
    Spawn<GameUpdate>("game").action = [&] {
        picture.SetTextureIndex(1);
        block.SetText("B\nBB");
    };
    Step();
    EXPECT_THAT(LeftEdges(pictures), ElementsAre(-60));
    EXPECT_THAT(LeftEdges(glyphs), ElementsAre(-6, -12, 0));
}

TEST_F(Drawing, ABadIndexIsLoggedOnceAndThePictureRecovers)
{
    NuiMultiPicture& picture = NuiMultiPicture::Create("picture", *pictures, {}, {"up"}, 0);
    picture.SetTextureIndex(1);
    // Three frames with the same bad index may log one error between them.
    Step(3);
    EXPECT_EQ(TakeErrors().size(), 1u);
    picture.SetTextureIndex(0);
    Step();
    EXPECT_THAT(LeftEdges(pictures), ElementsAre(-50));
}

TEST_F(Drawing, ALineHangsFromItsPositionAndReusesItsQuads)
{
    NuiText& text = NuiText::Create("text", *glyphs, {100, 0}, "AB€", 1, Colours::white, 0);
    text.SetSpacing(2);
    Step();
    // The line is centred, so it starts at 100 - 56 / 2 = 72. A is drawn one pixel further in, at
    // 73; its advance of 10 and the spacing of 2 put B at 84.
    EXPECT_EQ(text.Width(), 56);
    EXPECT_THAT(LeftEdges(glyphs), ElementsAre(73, 84, 98));

    text.SetText("A");
    text.SetScale(2);
    text.SetHorizontalAnchor(Horizontal::Right);
    Step();
    // At double scale the advance of 10 becomes 20, so the line starts at 100 - 20 = 80 and the
    // inset of 2 gives 82. No spacing is counted behind the last letter.
    EXPECT_EQ(text.DrawnRect(), (Rect{82, -40, 16, 32}));
    // Two quads of the longer text are kept for later use, though one letter is left.
    EXPECT_EQ(text.sprites().size(), 3u);
}

TEST_F(Drawing, ABlockAlignsItsLines)
{
    NuiMultilineText& block = NuiMultilineText::Create("block", *glyphs, {}, "BB\n\nBBB\nB\n", 1, Colours::white, 0);
    block.SetHorizontalAnchor(Horizontal::Left);
    const std::pair<Nui::Alignment, std::vector<float>> cases[] = {
        {Nui::Alignment::FlushLeft, {0, 12, 0, 12, 24, 0}},
        {Nui::Alignment::Justified, {0, 18, 0, 12, 24, 0}},
        {Nui::Alignment::Centered, {6, 18, 0, 12, 24, 12}},
        {Nui::Alignment::FlushRight, {12, 24, 0, 12, 24, 24}},
    };
    for (const auto& [alignment, edges] : cases) {
        block.SetAlignment(alignment);
        Step();
        EXPECT_EQ(LeftEdges(glyphs), edges);
    }
    // The empty line keeps its place and its control, so the third line lies two line heights of
    // 40 down.
    EXPECT_EQ(block.textControls()[2]->localPositionY(), -80);

    block.SetHidden(true);
    Step();
    EXPECT_TRUE(LeftEdges(glyphs).empty());
}

TEST_F(Drawing, FlowingTextWrapsBetweenWords)
{
    const NuiFlowingText& block = NuiFlowingText::Create("block", *glyphs, {}, 100, "", 1, Colours::white, 0);
    // With A at 10, two words of four and a blank fit into 100, while five and four letters need
    // 90 and a blank wider than 10. A word of 120 is not cut but gets a line to itself. Leading
    // blanks go, a break in the text stays, and each line ends with a break.
    const std::pair<const char*, const char*> cases[] = {
        {"AAAA AAAA AAAA", "AAAA AAAA\nAAAA\n"},
        {"AAAAA AAAA", "AAAAA\nAAAA\n"},
        {"A AAAAAAAAAAAA A", "A\nAAAAAAAAAAAA\nA\n"},
        {"  A  A", "A   A\n"},
        {"A\nA", "A\nA\n"},
    };
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(block.CreateMultilineText(text), wrapped);
}

TEST_F(Drawing, InspectionListsWhatCanBeRead)
{
    NuiFlowingText::Create("block", *glyphs, {}, 30, "BB B", 1, Colours::white, 0);
    NuiText::Create("hidden", *glyphs, {}, "A", 1, Colours::white, 0).SetHidden(true);
    NuiText::Create("faded", *glyphs, {}, "A", 1, Colours::clear, 0);
    NuiText::Create("off screen", *glyphs, {600, 0}, "A", 1, Colours::white, 0);
    Step();

    const std::vector<VisibleText> texts = VisibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "BB B");
    // The wrapped block is reported as one text, without its break. BB is 24 wide around the
    // middle, 512, which gives 500; the height is one line step of 40 and a glyph of 16.
    EXPECT_EQ(texts[0].pixels, (Rect{500, 452, 24, 56}));
}

TEST_F(Drawing, ClonedSpritesShareOneDrawCall)
{
    const SpriteExample& example = SpriteExample::Create(*camera, *camera, *atlas, font);
    example.MainAtlasSpriteToClone->Clone("icon");
    KestruneSprite& tile = example.TrophyAtlasSpriteToClone->Clone("tile");
    tile.size = {2, 1};
    // With a width of 2 this origin is the middle of the right edge, so the quad reaches from -2
    // to 0 and from -0.5 to 0.5. Vertex 0 is its upper left corner and vertex 2 the opposite one.
    tile.origin = {1, 0};
    Step();

    EXPECT_EQ(tile.meshRenderer().vertices[0], (Vertex{{-2, 0.5f}, {0, 1}}));
    EXPECT_EQ(tile.meshRenderer().vertices[2], (Vertex{{0, -0.5f}, {1, 0}}));
    ASSERT_EQ(engine->compositor.List().calls.size(), 1u);
    // Two clones of four vertices each; the sprites they were cloned from are not drawn.
    EXPECT_EQ(engine->compositor.List().calls[0].vertexCount, 8u);
}

} // namespace
} // namespace qorn
