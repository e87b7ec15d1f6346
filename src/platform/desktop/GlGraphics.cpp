/*
 * Makes textures and puts frames on the window or into a screenshot. A texture made from a PNG
 * knows its size at once, while its picture may still be waiting to be decoded; a failed decode
 * travels on as an empty optional. WindowGraphics gathers what changed until it can be shown.
 */
#include "platform/desktop/GlGraphics.h"

#include "platform/Concurrent.h"
#include "platform/Png.h"
#include "platform/desktop/ImageCodec.h"

namespace qorn {
namespace {

std::optional<Mipmaps> Prepare(const std::optional<Image>& image, TextureFilter filter)
{
    return image ? Mipmaps::From(*image, filter == TextureFilter::Linear ? Mipmaps::mostLevels : 1) : std::nullopt;
}

} // namespace

GlGraphics::GlGraphics(const Window& screen, std::launch decoding) : screen(screen), decoding(decoding) {}

std::optional<Image> GlGraphics::DecodeImage(std::string_view bytes)
{
    return DecodePngOrJpeg(bytes);
}

std::shared_ptr<Texture> GlGraphics::CreateTexture(Image image, TextureFilter filter)
{
    // Read before the image is moved from.
    const PixelSize size = image.size;
    return std::make_shared<GlTexture>(size, ReadyPicture(Prepare(std::move(image), filter)), filter);
}

std::shared_ptr<Texture> GlGraphics::AdoptTexture(Mipmaps mipmaps)
{
    const PixelSize size = mipmaps.Size();
    return std::make_shared<GlTexture>(size, ReadyPicture(std::move(mipmaps)), TextureFilter::Linear);
}

std::shared_ptr<Texture> GlGraphics::LoadTexture(std::string bytes, TextureFilter filter)
{
    const std::optional<PixelSize> size = PngSize(bytes);
    if (!size)
        return Graphics::LoadTexture(std::move(bytes), filter);
    // The job owns the bytes, since it may run after this method has returned.
    auto decode = [bytes = std::move(bytes), filter] { return Prepare(DecodePngOrJpeg(bytes), filter); };
    return std::make_shared<GlTexture>(*size, StartConcurrently(std::move(decode), decoding), filter);
}

std::optional<std::string> GlGraphics::Screenshot(const DrawList& list)
{
    std::optional<Image> image = Renderer().Capture(list, screen.ScreenSize());
    return image ? EncodePng(std::move(*image)) : std::nullopt;
}

void WindowGraphics::Present(const DrawList& list, const Rect& changed)
{
    // Changes add up over frames that are not shown, and are cleared only after the swap.
    unshown = Cover(unshown, changed);
    // A loss noticed while minimised is remembered, so the first frame shown afterwards is drawn
    // whole.
    lostPicture |= window.TakeLostPicture();
    if (window.IsMinimised() || (unshown.IsEmpty() && !lostPicture))
        return;
    const PixelSize drawable = window.surface.DrawableSize();
    renderer.DrawChanges(list, lostPicture ? Rect{0, 0, 1, 1} : unshown,
                         {drawable, Letterbox(window.ScreenSize(), drawable), window.surface.BackBufferAge()});
    window.surface.SwapBuffers();
    unshown = {};
    lostPicture = false;
}

GlRenderer& OffscreenGraphics::Renderer()
{
    if (!renderer) {
        // One pixel is enough, as Capture is given the size of the picture.
        surface.emplace(GlWindow::Kind::OffScreen, PixelSize{1, 1});
        renderer.emplace();
    }
    return *renderer;
}

} // namespace qorn
