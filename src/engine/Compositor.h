// Turns the scene's meshes into one DrawList a frame. Neighbours in drawing order that share a texture and a
// clip become one draw call, so hundreds of stand-alone sprites cost no more than a batch.
#pragma once

#include "platform/Graphics.h"

namespace qorn {

class MeshRenderer;

class Compositor {
public:
    Colour background = Colours::black;

    void Add(const MeshRenderer& mesh) { meshes.push_back({&mesh, nextSerial++}); }
    void Remove(const MeshRenderer& mesh);

    // Builds this frame's list, and gives the part of the screen where its picture differs from the last one's.
    Rect Compose();

    // Its textures stay alive until the next Compose.
    const DrawList& List() const { return list; }

private:
    struct Entry {
        const MeshRenderer* mesh;
        std::uint64_t serial;
    };
    struct Projection;

    void SortBackToFront();
    void Append(const MeshRenderer& mesh, const Projection& projection);

    std::vector<Entry> meshes;
    std::uint64_t nextSerial = 0;
    DrawList list;
    DrawList previous;
    std::vector<std::shared_ptr<Texture>> texturesInUse;
};

} // namespace qorn
