/*
 * Enters the renderer with the engine's compositor in Awake, takes it out again in OnDestroy, and
 * can duplicate it onto another object.
 */
#include "engine/MeshRenderer.h"

#include "engine/Engine.h"

namespace qorn {

void MeshRenderer::CopyTo(SceneObject& copy) const
{
    MeshRenderer& twin = copy.Add<MeshRenderer>(camera, material);
    twin.vertices = vertices;
    twin.clip = clip;
    twin.SetEnabled(IsEnabled());
}

void MeshRenderer::Awake()
{
    Engine::comp().compositor.Add(*this);
}

void MeshRenderer::OnDestroy()
{
    Engine::comp().compositor.Remove(*this);
}

} // namespace qorn
