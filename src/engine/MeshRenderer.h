// Draws a mesh of quads, given in its scene object's own space, through a camera.
// The object's layer and depth say when; equal ones are drawn in the order of their making.
#pragma once

#include "engine/Component.h"
#include "platform/Graphics.h"

namespace qorn {

class Camera;

struct Material {
    std::shared_ptr<Texture> texture; // plain white when there is none
};

class MeshRenderer : public Component {
public:
    // The camera must outlive the renderer. Without one, nothing is drawn.
    explicit MeshRenderer(const Camera* camera = nullptr, Material material = {})
        : Component(Stage::Never), camera(camera), material(std::move(material))
    {
    }

    const Camera* camera;
    Material material;
    std::vector<Vertex> vertices; // four to a quad, in order round its edge
    std::optional<Rect> clip;     // in world units; the camera's view clips in any case

    void CopyTo(SceneObject& copy) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace qorn
