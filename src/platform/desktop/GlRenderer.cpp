/*
 * Turns a DrawList into OpenGL calls: its vertices go up in one buffer, then each call draws a run
 * of quads with its texture under its own scissor. Draw, DrawChanges and Capture all put the list
 * on the bound framebuffer through DrawInside, which clears and redraws one area. DrawChanges has
 * two ways: straight into the window, with a short memory of past changes, or into a kept canvas
 * that is copied over. Taking one way drops what the other remembers, so neither trusts stale
 * pixels. Textures upload themselves when first bound, so drawing may wait for a picture.
 */
#include "platform/desktop/GlRenderer.h"

#include "platform/Log.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>

namespace qorn {
namespace {

constexpr std::size_t bytesPerPixel = 4;
constexpr std::size_t verticesPerQuad = 4;
// Two triangles that share the diagonal from corner 0 to corner 2, so the four vertices of a quad
// must follow one another round its edge.
constexpr GLuint quadCorners[] = {0, 1, 2, 0, 2, 3};

// Pictures are uploaded top row first, so v is turned over.
constexpr const char* vertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
out vec2 texel;
out vec4 tint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    texel = vec2(uv.x, 1.0 - uv.y);
    tint = vec4(colour.rgb * colour.a, colour.a);
})";

// The bias leans towards the larger mipmap, which keeps small text crisp.
constexpr const char* fragmentShader = R"(#version 330 core
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() {
    result = texture(picture, texel, -0.5) * tint;
})";

GLuint LinkProgram()
{
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, std::pair{GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader lives on until its program goes, so its name can be given up at once.
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes the link fail too, so this one check covers both steps.
    if (!linked)
        throw std::runtime_error("Qorn needs OpenGL 3.3, and this graphics driver cannot build its shaders.");
    return program;
}

// OpenGL takes an offset into a buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// Takes its data from the buffer bound to GL_ARRAY_BUFFER and records that in the bound vertex
// array, so both must be bound first. Whatever is not a float is normalised: a colour byte of 255
// reaches the shader as 1.0.
void DescribeAttribute(GLuint location, GLint components, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

void TurnUpsideDown(Image& image)
{
    const std::size_t row = image.size.width * bytesPerPixel;
    std::uint8_t* top = image.pixels.data();
    // Rows are swapped from the outside in: of three rows, 0 and 2 change places, then both
    // pointers meet at 1, which stays put.
    for (std::uint8_t* bottom = top + image.pixels.size() - row; top < bottom; top += row, bottom -= row)
        std::swap_ranges(top, top + row, bottom);
}

int Whole(float pixels)
{
    return static_cast<int>(std::lround(pixels));
}

// A clean edge between what is drawn again and what is kept, whatever a driver does with a pixel half covered.
constexpr float keptEdgePixels = 1;

Rect ToPixels(const Rect& fractions, const Rect& viewport)
{
    // Cut to the screen first, so that nothing reaches past the viewport: in one that starts at x
    // 100 and is 400 wide, 0.25 to 1.5 becomes 200 to 500.
    const Rect inside = fractions.Intersection({0, 0, 1, 1});
    return Rect::FromCorners(viewport.Min() + inside.Min() * viewport.Size(),
                             viewport.Min() + inside.Max() * viewport.Size());
}

// Whole pixels that take in all of a rectangle given in fractions of the screen.
Rect WholePixelsAround(const Rect& fractions, PixelSize size)
{
    const Rect pixels = ToPixels(fractions, Rect::FromCorners({}, size.AsVec2()));
    const Vec2 margin{keptEdgePixels, keptEdgePixels};
    const Vec2 min = pixels.Min() - margin;
    const Vec2 max = pixels.Max() + margin;
    // Rounded outwards once the margin is on: 10.2 to 20.5 becomes 9.2 to 21.5, then 9 to 22. The
    // cut takes off what the margin adds beyond the framebuffer.
    return Rect::FromCorners({std::floor(min.x), std::floor(min.y)}, {std::ceil(max.x), std::ceil(max.y)})
        .Intersection(Rect::FromCorners({}, size.AsVec2()));
}

void ScissorTo(const Rect& pixels)
{
    const Vec2 min = pixels.Min();
    const Vec2 max = pixels.Max();
    // The size comes from the rounded edges, so neighbours leave no gap and no overlap: 10.4 to
    // 20.6 covers 10 to 21, and a neighbour that begins at 20.6 begins at 21 too.
    glScissor(Whole(min.x), Whole(min.y), Whole(max.x) - Whole(min.x), Whole(max.y) - Whole(min.y));
}

void Clear(const Colour& colour)
{
    glClearColor(colour.r, colour.g, colour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

std::future<std::optional<Mipmaps>> ReadyPicture(std::optional<Mipmaps> mipmaps)
{
    std::promise<std::optional<Mipmaps>> promise;
    promise.set_value(std::move(mipmaps));
    return promise.get_future();
}

GlTexture::~GlTexture()
{
    if (name != 0)
        glDeleteTextures(1, &name);
}

void GlTexture::Bind() const
{
    if (name == 0)
        glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Upload empties the future, so this is true on the first Bind alone, which waits if the
    // picture is not ready yet.
    if (picture.valid())
        Upload();
}

// Every call here acts on the texture that is bound, so Bind must have bound this one already.
void GlTexture::Upload() const
{
    std::optional<Mipmaps> mipmaps = picture.get();
    if (!mipmaps) {
        LogError("A picture of {} x {} pixels is damaged", size.width, size.height);
        // One transparent pixel takes its place, so the frame can still be drawn.
        mipmaps = Mipmaps::From({{1, 1}, {0, 0, 0, 0}});
    }
    // Told of the mipmaps first, a driver allocates the texture once.
    const bool smooth = filter == TextureFilter::Linear;
    const int lastLevel = static_cast<int>(mipmaps->Levels().size()) - 1;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Without this limit, a chain of mipmaps that stops short of 1 x 1 would leave the texture
    // incomplete under a mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);

    // Alpha alone stands for premultiplied white, so it is read into every channel.
    const bool alpha = mipmaps->Kind() == Mipmaps::Channels::Alpha;
    if (alpha)
        for (const GLenum swizzle :
             {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, swizzle, GL_RED);
    // Rows of single bytes can have any length: at the default alignment of 4, a row of 5 bytes
    // would be read as if it took 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; const auto& [levelSize, pixels] : mipmaps->Levels())
        glTexImage2D(GL_TEXTURE_2D, level++, alpha ? GL_R8 : GL_RGBA8, levelSize.width, levelSize.height, 0,
                     alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlRenderer::GlRenderer()
    : program(LinkProgram()),
      white({1, 1}, ReadyPicture(Mipmaps::From({{1, 1}, {255, 255, 255, 255}})), TextureFilter::Point)
{
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so it is bound first, and UploadVertices need only
    // bind the array to reach the indices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
}

// The members white and canvas free their own OpenGL objects after this body, so the context must
// still be current then.
GlRenderer::~GlRenderer()
{
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

// Leaves the new framebuffer bound, which IsComplete and the drawing that follows count on.
GlRenderer::Canvas::Canvas(PixelSize size) : size(size)
{
    glGenFramebuffers(1, &framebuffer);
    glGenTextures(1, &colours);
    glBindTexture(GL_TEXTURE_2D, colours);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colours, 0);
}

GlRenderer::Canvas::~Canvas()
{
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &colours);
}

bool GlRenderer::Canvas::IsComplete() const
{
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GlRenderer::Draw(const DrawList& list, const Rect& viewport)
{
    // Frames queued up behind one another would lag behind the finger, and each keeps its memory in the driver.
    glFinish();
    // The scissor test is off between draws, so this blackens the whole framebuffer, bars and all.
    Clear(Colours::black);
    DrawInside(list, viewport, viewport);
}

void GlRenderer::DrawChanges(const DrawList& list, const Rect& changed, const WindowBuffer& window)
{
    const PixelSize size{Whole(window.viewport.width), Whole(window.viewport.height)};
    // Drawing straight into the window needs a known age and a picture that fills the window,
    // since this way never paints the bars.
    if (window.age && size == window.size) {
        canvas.reset();
        DrawMissed(list, changed, size, *window.age);
    } else {
        // Forgetting the size makes the next DrawMissed treat every remembered frame as changed
        // all over.
        drawnSize = {};
        DrawThroughCanvas(list, changed, size, window);
    }
    // Finished before it is shown: frames queued up behind one another would lag behind the finger, and a driver
    // left to finish a frame in its swap shows it later.
    glFinish();
}

void GlRenderer::DrawMissed(const DrawList& list, const Rect& changed, PixelSize size, int age)
{
    const Rect whole = Rect::FromCorners({}, size.AsVec2());
    if (size != drawnSize)
        recentChanges.fill(whole);
    std::shift_right(recentChanges.begin(), recentChanges.end(), 1);
    recentChanges.front() = WholePixelsAround(changed, size);
    drawnSize = size;

    // The buffer holds the frame drawn that many frames ago, so it misses what has changed in each frame since.
    Rect missed;
    // At age 1 only this frame's changes are missing; at age 3, those of this frame and the two
    // before. Beyond the four remembered, the whole screen is drawn.
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(age); ++frame)
        missed = Cover(missed, frame < rememberedFrames ? recentChanges.at(frame) : whole);
    if (!missed.IsEmpty())
        DrawInside(list, whole, missed);
}

void GlRenderer::DrawThroughCanvas(const DrawList& list, const Rect& changed, PixelSize size,
                                   const WindowBuffer& window)
{
    const bool fresh = !canvas || canvas->size != size;
    if (fresh) {
        canvas.reset();
        canvas.emplace(size);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, canvas->framebuffer);
    }
    // Asks about the bound framebuffer, which both branches above have made the canvas's. If it
    // cannot be used, the frame goes straight into the window, and the next one to come this way
    // tries a new canvas.
    if (!canvas->IsComplete()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        canvas.reset();
        Draw(list, window.viewport);
        return;
    }

    const Rect whole = Rect::FromCorners({}, size.AsVec2());
    // A new canvas holds undefined pixels, so it is filled whole before any part of it is kept.
    if (const Rect area = fresh ? whole : WholePixelsAround(changed, size); !area.IsEmpty())
        DrawInside(list, whole, area);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (size != window.size)
        Clear(Colours::black); // the bars of a letterbox
    CopyCanvas(window.viewport);
}

// Pixel for pixel, as one quad through the same shaders, which a software driver has ready when a blit's are not.
void GlRenderer::CopyCanvas(const Rect& viewport)
{
    // The canvas is bottom row first, unlike the pictures that the shaders expect.
    static const std::vector<Vertex> quad{{{-1, -1}, {0, 1}}, {{-1, 1}, {0, 0}}, {{1, 1}, {1, 0}}, {{1, -1}, {1, 1}}};
    glViewport(Whole(viewport.x), Whole(viewport.y), Whole(viewport.width), Whole(viewport.height));
    glUseProgram(program);
    // DrawInside leaves blending on, and the copy must replace what the window holds, not mix with
    // it.
    glDisable(GL_BLEND);
    UploadVertices(quad);
    glBindTexture(GL_TEXTURE_2D, canvas->colours);
    glDrawElements(GL_TRIANGLES, std::size(quadCorners), GL_UNSIGNED_INT, BufferOffset(0));
}

void GlRenderer::DrawInside(const DrawList& list, const Rect& viewport, const Rect& area)
{
    glViewport(Whole(viewport.x), Whole(viewport.y), Whole(viewport.width), Whole(viewport.height));
    glEnable(GL_SCISSOR_TEST);
    ScissorTo(area);
    // The scissor is already set, and a clear obeys it, so pixels outside the area are kept.
    Clear(list.background);

    glUseProgram(program);
    glEnable(GL_BLEND);
    // The source colours are already multiplied by their alpha, so they are added as they are.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    UploadVertices(list.vertices);
    for (const DrawCall& call : list.calls) {
        const Rect clip = ToPixels(call.clip, viewport).Intersection(area);
        // Skipped before Bind, so a picture that lies outside the area is neither waited for nor
        // uploaded.
        if (clip.IsEmpty())
            continue;
        (call.texture ? static_cast<const GlTexture&>(*call.texture) : white).Bind();
        ScissorTo(clip);
        // Six indices for every four vertices: a call of 12 vertices from vertex 8 draws 18
        // indices from byte 48, which is two quads of 24 bytes in.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.vertexCount / verticesPerQuad * std::size(quadCorners)),
                       GL_UNSIGNED_INT, BufferOffset(call.firstVertex / verticesPerQuad * sizeof quadCorners));
    }
    // Left on, it would confine the next clear of the whole framebuffer to the last clip.
    glDisable(GL_SCISSOR_TEST);
}

std::optional<Image> GlRenderer::Capture(const DrawList& list, PixelSize size)
{
    GLuint framebuffer = 0;
    GLuint colours = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colours);
    glBindRenderbuffer(GL_RENDERBUFFER, colours);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colours);

    std::optional<Image> image;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        Draw(list, Rect::FromCorners({}, size.AsVec2()));
        image = Image{size, std::vector<std::uint8_t>(bytesPerPixel * size.width * size.height)};
        // Rows of four-byte pixels fit the default pack alignment, so they arrive without padding.
        // OpenGL gives the bottom row first, hence the turn that follows.
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels.data());
        TurnUpsideDown(*image);
    }
    // Deleting a bound framebuffer binds the default one again, so the window's is current after a
    // capture.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colours);
    return image;
}

void GlRenderer::UploadVertices(const std::vector<Vertex>& vertices)
{
    // Bound before any indices go up, because the element buffer belongs to the vertex array.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * GLsizeiptr{sizeof(Vertex)}, vertices.data(), GL_STREAM_DRAW);

    const std::size_t quads = vertices.size() / verticesPerQuad;
    if (quads <= indexedQuads)
        return;
    // Room for twice as many, so that a list that grows slowly does not rebuild the indices each
    // frame. They depend on no vertex data: quad 1 is always 4, 5, 6, 4, 6, 7.
    indexedQuads = quads * 2;
    std::vector<GLuint> indices;
    for (std::size_t quad = 0; quad < indexedQuads; ++quad)
        for (const GLuint corner : quadCorners)
            indices.push_back(static_cast<GLuint>(quad * verticesPerQuad) + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLuint)}, indices.data(),
                 GL_STATIC_DRAW);
}

} // namespace qorn
