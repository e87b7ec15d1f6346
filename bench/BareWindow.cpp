// The yardstick: an SDL window of the game's size that draws one textured triangle with OpenGL, and nothing else.
#include "Probe.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <utility>

namespace {

// The corners come from gl_VertexID alone, so no vertex buffer is needed. Ids 0, 1 and 2 give
// texel (0,0), (1,0) and (0,1), hence positions (-1,-1), (3,-1) and (-1,3): one triangle that
// covers the whole window.
constexpr const char* vertexShader = R"(#version 330 core
out vec2 texel;
void main() {
    texel = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(texel * 4.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(#version 330 core
uniform sampler2D picture;
in vec2 texel;
out vec4 result;
void main() { result = texture(picture, texel); })";

void DrawTriangle()
{
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, std::pair{GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);

    // One opaque white pixel. A 1x1 image is its own complete mipmap chain, so the default filter
    // can sample it without further levels.
    const GLuint white = 0xFFFFFFFF;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    GLuint vertexArray = 0;
    // A core profile draws only with a vertex array object bound, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

int main()
{
    using namespace qorn::bench;
    SDL_Init(SDL_INIT_VIDEO);
    // The attributes must be set before the window and its context are created, or they do not
    // apply to them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, windowWidth, windowHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    DrawTriangle();
    SDL_GL_SwapWindow(window);
    // Waits until the commands have been carried out, so that the moment reported next includes
    // the drawing. The moment must go out before the memory: Launch turns the first figure into a
    // duration.
    glFinish();
    Report(MonotonicSeconds());
    Report(ResidentMebibytes());
}
