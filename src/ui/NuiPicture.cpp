/*
 * Looks up frames in the renderer's atlas at creation and draws one quad from them at each
 * re-sync. The lookups come before the control is made, so a name that throws leaves no half-built
 * control behind. Both kinds share Init for size, depth and quad, and differ in the frame that
 * Sync draws.
 */
#include "ui/NuiPicture.h"

namespace qorn {
namespace {

// The clamp keeps the result between the two points, so a share above 1 cannot flip the picture.
Vec2 MoveTowards(Vec2 from, Vec2 to, Vec2 share)
{
    return from + (to - from) * Vec2{std::clamp(share.x, 0.0f, 1.0f), std::clamp(share.y, 0.0f, 1.0f)};
}

} // namespace

NuiPicture& NuiPicture::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                               std::string_view textureName, float depth, Vec2 uvMinShift, Vec2 uvMaxShift)
{
    Nui::Frame frame = textureName.empty() ? Nui::Frame{} : renderer.FrameOf(textureName);
    // The second step starts from the minimum that the first has moved: over 0 to 1, shifts of
    // 0.25 and 0.5 give 0.25, then 1 - 0.75 * 0.5 = 0.625.
    frame.minUV = MoveTowards(frame.minUV, frame.maxUV, uvMinShift);
    frame.maxUV = MoveTowards(frame.maxUV, frame.minUV, uvMaxShift);

    auto& picture = NuiBaseControl::Create<NuiPicture>(std::move(id), &renderer, localPosition);
    picture.Init(frame, depth);
    return picture;
}

void NuiPicture::Init(const Nui::Frame& frame, float depth)
{
    minUV = frame.minUV;
    maxUV = frame.maxUV;
    SetSize(frame.size);
    SetDepth(depth);
    CreateQuad();
}

void NuiPicture::Sync()
{
    if (hidden())
        HideQuadsFrom(0);
    else
        SyncQuad({minUV, maxUV, size()}, colour());
}

NuiMultiPicture& NuiMultiPicture::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                         const std::vector<std::string>& textureNames, float depth)
{
    std::vector<Nui::Frame> frames;
    frames.reserve(textureNames.size());
    for (const std::string& name : textureNames)
        frames.push_back(renderer.FrameOf(name));
    // Copied out before the list is moved away below. An empty list throws here.
    const Nui::Frame first = frames.at(0);

    auto& picture = NuiBaseControl::Create<NuiMultiPicture>(std::move(id), &renderer, localPosition);
    picture.frames = std::move(frames);
    picture.Init(first, depth);
    return picture;
}

void NuiMultiPicture::Sync()
{
    if (hidden())
        HideQuadsFrom(0);
    else
        SyncQuad(frames.at(index), colour());
}

} // namespace qorn
