/*
 * Breaks panels and lines of text down into quads and sorts these into meshes. Panel and Text both
 * end in Quad, which appends four corners to the mesh that MeshFor picks. Begin has to run first,
 * because new meshes are added through the camera it stores. The public clip is read at each Quad,
 * so it must be set before the shapes it applies to.
 */
#include "ui/canvas/CanvasPainter.h"

#include "engine/SceneObject.h"
#include "support/TextUtils.h"
#include "ui/canvas/Canvas.h"

namespace qorn {

void CanvasPainter::Begin(const Camera& newCamera)
{
    camera = &newCamera;
    // Rewinding this counter while keeping the pointers lets MeshFor hand out the meshes of the
    // last painting again, in the same order.
    used = 0;
    for (MeshRenderer* mesh : meshes)
        mesh->vertices.clear();
}

void CanvasPainter::Quad(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv, Colour colour)
{
    // Leaving before MeshFor matters: a quad outside the clip would otherwise claim a mesh and
    // split the run of quads around it.
    if (area.Intersection(clip).IsEmpty())
        return;
    MeshRenderer& mesh = MeshFor(texture);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        mesh.vertices.push_back({area.Min() + area.Size() * corner, uv.Min() + uv.Size() * corner, colour});
}

// The panel's texture is cut in nine equal squares, of which the corners keep their shape.
void CanvasPainter::Panel(const Rect& area, Colour colour, float cornerRadius)
{
    const CanvasOverlay& overlay = CanvasOverlay::comp();
    if (cornerRadius <= 0)
        return Quad(overlay.white, area, {0, 0, 1, 1}, colour);

    // Half the shorter side is the limit, so that opposite corners never overlap: a 40 by 10 panel
    // with a radius of 8 gets corners of 5.
    const Vec2 corner = Vec2{1, 1} * std::min({cornerRadius, area.width / 2, area.height / 2});
    const std::array cuts{area.Min(), area.Min() + corner, area.Max() - corner, area.Max()};
    constexpr float third = 1.0f / 3;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Quad(overlay.roundedPanel,
                 Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}),
                 {column * third, row * third, third, third}, colour);
}

void CanvasPainter::Text(std::string_view line, Vec2 topLeft, float scale, Colour colour)
{
    const CanvasOverlay& overlay = CanvasOverlay::comp();
    while (!line.empty()) {
        const FontSheet::Char* glyph = overlay.Font().GetChar(TakeCodePoint(line));
        // A character without a glyph takes up no width. TakeCodePoint has already shortened the
        // line, so the loop still moves on.
        if (!glyph)
            continue;
        // With a yoffset of -12 and a height of 10, the quad starts 12 - 10 = 2 units further
        // along y than topLeft, before scaling.
        const Vec2 min = topLeft + PixelSize{glyph->xoffset, -glyph->yoffset - glyph->height}.AsVec2() * scale;
        Quad(overlay.FontTexture(), Rect::FromCorners(min, min + glyph->Size() * scale),
             Rect::FromCorners(glyph->uvMin, glyph->uvMax), colour);
        topLeft.x += glyph->xadvance * scale;
    }
}

// The meshes of one object are drawn in the order of their making.
MeshRenderer& CanvasPainter::MeshFor(const std::shared_ptr<Texture>& texture)
{
    // Only the latest mesh may be extended. Joining an earlier one would draw the quad beneath
    // whatever was painted in between, so textures A, B, A take three meshes.
    if (used > 0 && meshes[used - 1]->material.texture == texture && meshes[used - 1]->clip == clip)
        return *meshes[used - 1];
    if (used == meshes.size())
        meshes.push_back(&camera->Object().Add<MeshRenderer>(camera));
    MeshRenderer& mesh = *meshes[used++];
    mesh.material.texture = texture;
    mesh.clip = clip;
    return mesh;
}

} // namespace qorn
