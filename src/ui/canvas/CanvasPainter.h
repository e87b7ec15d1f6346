// Turns a canvas's panels, pictures and lines of text into meshes, in the order in which they are asked for.
// The meshes are used again from frame to frame, so painting the same again allocates nothing.
#pragma once

#include "engine/MeshRenderer.h"

namespace qorn {

class CanvasPainter {
public:
    // Wipes what was painted. New meshes go on the camera's object.
    void Begin(const Camera& camera);

    void Quad(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv, Colour colour);
    void Panel(const Rect& area, Colour colour, float cornerRadius);
    void Text(std::string_view line, Vec2 topLeft, float scale, Colour colour);

    Rect clip; // for all that follows

private:
    MeshRenderer& MeshFor(const std::shared_ptr<Texture>& texture);

    const Camera* camera = nullptr;
    std::vector<MeshRenderer*> meshes;
    std::size_t used = 0;
};

} // namespace qorn
