#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "harness/EngineTest.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Drawing : public EngineTest {
protected:
    // Quads are told apart by their first texture coordinate.
    SceneObject& Quad(float mark, const Material& material, int layer, float depth = 0)
    {
        MeshRenderer& mesh = Spawn<MeshRenderer>("quad", &camera, material);
        mesh.vertices = {{{10, 0}, {mark, 0}}, {{10, 10}}, {{20, 10}}, {{20, 0}}};
        mesh.Object().layer = layer;
        mesh.Object().depth = depth;
        return mesh.Object();
    }

    Camera& camera = Spawn<Camera>("camera", 100.0f, Rect{0, 0.25f, 1, 0.5f});
    const Material letters{std::make_shared<Texture>(PixelSize{8, 8})};
    const DrawList& list = engine->compositor.List();
};

TEST_F(Drawing, GoesByLayerThenDepthThenAgeAndSharesCalls)
{
    Quad(4, {}, 1);
    Quad(2, letters, 0);
    Quad(3, letters, 0);
    Quad(1, letters, 0, 5);
    Quad(9, letters, 0).SetActive(false);
    Step();

    ASSERT_EQ(list.vertices.size(), 16);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list.vertices[i * 4].uv.x, i + 1);
    EXPECT_EQ(list.calls.size(), 2);
}

TEST_F(Drawing, PutsAQuadWhereTheCameraSaysItIs)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.localPosition = {30, 0};
    parent.localRotation = 90;
    Quad(0, letters, 0).SetParent(&parent);
    camera.Object().localPosition = {30, -40};
    Step();

    // The first corner is at (30, 10): half way up from the middle of a view that fills half the screen's height.
    EXPECT_NEAR(list.vertices[0].position.x, 0, 1e-5);
    EXPECT_NEAR(list.vertices[0].position.y, 0.25, 1e-5);
    EXPECT_NEAR(camera.WorldToScreen({30, 10}).y, 640, 1e-3);
    EXPECT_NEAR(camera.ScreenToWorld({0, 640}).y, 10, 1e-3);
}

TEST_F(Drawing, AFrameLikeTheLastIsNotDrawnAgain)
{
    SceneObject& quad = Quad(0, letters, 0);
    Step(5);
    EXPECT_EQ(graphics.framesDrawn, 1);
    quad.localPosition.x = 1;
    Step(5);
    EXPECT_EQ(graphics.framesDrawn, 2);
}

// Spare pictures wait off the screen, and drawing them would read their texture for nothing.
TEST_F(Drawing, LeavesOutAMeshWhollyOutsideItsView)
{
    const Material spares{std::make_shared<Texture>(PixelSize{8, 8})};
    const auto at = [&](float mark, Vec2 place, const Material& material) -> MeshRenderer& {
        SceneObject& quad = Quad(mark, material, 0);
        quad.localPosition = place;
        return *quad.Get<MeshRenderer>();
    };
    at(1, {}, letters);
    at(2, {1000, 0}, spares);  // far to the right
    at(3, {0, -1000}, spares); // far below
    at(4, {-30, 0}, letters);  // it shares the first one's call, since those between are left out
    at(5, {0, 95}, spares);    // half in the top of the view
    at(6, {}, spares).clip = Rect{-100, 40, 200, 20}; // in the view, but below its clip
    Step();

    std::vector<float> drawn;
    for (std::size_t i = 0; i < list.vertices.size(); i += 4)
        drawn.push_back(list.vertices[i].uv.x);
    EXPECT_THAT(drawn, ElementsAre(1, 4, 5));
    EXPECT_EQ(list.calls.size(), 2);
}

// Where a caller tries several names, a miss is no fault; where there is only one, it is logged.
TEST_F(Drawing, AMissingTextureIsLoggedWhenNoOtherNameCanServe)
{
    EXPECT_EQ(engine->resources.LoadTexture("Nothing@2x"), nullptr);
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(engine->resources.LoadExpectedTexture("Textures/Nothing"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Textures/Nothing")));
    EXPECT_NE(engine->resources.LoadExpectedTexture("White"), nullptr);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace qorn
