// What each part of the desktop says of itself on the developer's control panel.
#include "platform/DeviceFacts.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/GlGraphics.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>
#include <unistd.h>

#include <fstream>

namespace qorn {
namespace {

struct PixelFormat {
    const char* name;
    GLenum internal;
};

constexpr PixelFormat pixelFormats[] = {
    {"R8", GL_R8},
    {"RG8", GL_RG8},
    {"RGB8", GL_RGB8},
    {"RGBA4", GL_RGBA4},
    {"RGBA8", GL_RGBA8},
    {"RGB565", GL_RGB565},
    {"RGB10_A2", GL_RGB10_A2},
    {"R16F", GL_R16F},
    {"R32F", GL_R32F},
    {"RGBA16F", GL_RGBA16F},
    {"RGBA32F", GL_RGBA32F},
    {"RGTC1", GL_COMPRESSED_RED_RGTC1},
    {"BPTC", GL_COMPRESSED_RGBA_BPTC_UNORM},
};

// Of the first processor.
std::string ProcessorFact(std::string_view key)
{
    std::ifstream file("/proc/cpuinfo");
    // Keys are matched as prefixes and the first match wins, so a key has to be long enough to
    // tell its line apart: "model" would fit "model name" too. A line such as "cpu MHz : 2400.000"
    // gives "2400.000".
    for (std::string line; std::getline(file, line);)
        if (const std::size_t colon = line.find(": "); line.starts_with(key) && colon != line.npos)
            return line.substr(colon + 2);
    return "n/a";
}

const char* NameOf(SDL_PowerState state)
{
    switch (state) {
    case SDL_POWERSTATE_ON_BATTERY: return "Discharging";
    case SDL_POWERSTATE_CHARGING: return "Charging";
    case SDL_POWERSTATE_CHARGED: return "Full";
    default: return "Unknown";
    }
}

const char* GlText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    // glGetString gives null on an error, which must not go on as text.
    return text ? reinterpret_cast<const char*>(text) : "n/a";
}

GLint GlNumber(GLenum name)
{
    // Stays 0 if OpenGL rejects the name, as the call then writes nothing.
    GLint number = 0;
    glGetIntegerv(name, &number);
    return number;
}

// OpenGL 3.3 cannot be asked about a format, so each is tried on a small texture.
void TryPixelFormats(DeviceFacts& facts)
{
    GLuint texture = 0;
    GLuint framebuffer = 0;
    glGenTextures(1, &texture);
    glGenFramebuffers(1, &framebuffer);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (const auto& [name, internal] : pixelFormats) {
        // Clears an error left from before, so that the check below judges this format alone.
        glGetError();
        // Each pass gives the same texture new storage and no pixels. The size of 4 by 4 is one
        // whole block for the compressed formats.
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (glGetError() != GL_NO_ERROR)
            continue;
        facts.textureFormats.emplace_back(name);
        // A format can be good for reading but not for drawing into, as the compressed ones are,
        // so it may enter the first list only.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
            facts.renderTextureFormats.emplace_back(name);
    }
    // Deleting the bound objects sets both bindings back to zero.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

} // namespace

void DesktopDevice::Describe(DeviceFacts& facts) const
{
    int percent = -1;
    // This call fills percent, so it must come before the level is set. A percent of 57 becomes
    // 0.57, and -1 means unknown.
    facts.Set("batteryStatus", NameOf(SDL_GetPowerInfo(nullptr, &percent)));
    facts.Set("batteryLevel", percent < 0 ? -1 : static_cast<float>(percent) / 100);

    char hostName[256] = {};
    // A name that is cut short may lack its end mark; the spared last byte stays zero and ends it.
    gethostname(hostName, sizeof hostName - 1);
    facts.Set("deviceName", std::string_view(hostName));
    facts.Set("deviceType", "Desktop");
    facts.Set("platform", SDL_GetPlatform());
    facts.Set("operatingSystemFamily", SDL_GetPlatform());
    facts.Set("processorCount", SDL_GetCPUCount());
    facts.Set("processorFrequency", ProcessorFact("cpu MHz"));
    facts.Set("processorType", ProcessorFact("model name"));
    facts.Set("systemMemorySize", SDL_GetSystemRAM());
    // Zero asks for playback devices. A count of -1, for a list that cannot be had, gives false as
    // well.
    facts.Set("supportsAudio", SDL_GetNumAudioDevices(0) > 0);
    for (const char* lacking :
         {"supportsAccelerometer", "supportsGyroscope", "supportsLocationService", "supportsVibration"})
        facts.Set(lacking, false);
}

void GlGraphics::Describe(DeviceFacts& facts)
{
    Renderer(); // starts OpenGL where that has been put off
    facts.Set("graphicsDeviceName", GlText(GL_RENDERER));
    facts.Set("graphicsDeviceVendor", GlText(GL_VENDOR));
    facts.Set("graphicsDeviceVersion", GlText(GL_VERSION));
    facts.Set("graphicsShaderLevel", GlText(GL_SHADING_LANGUAGE_VERSION));
    facts.Set("graphicsMultiThreaded", false);
    facts.Set("maxTextureSize", GlNumber(GL_MAX_TEXTURE_SIZE));
    facts.Set("supportedRenderTargetCount", GlNumber(GL_MAX_DRAW_BUFFERS));

    // OpenGL 3.3 promises these.
    facts.Set("npotSupport", "Full");
    facts.Set("supportsInstancing", true);
    facts.Set("supportsShadows", true);
    TryPixelFormats(facts);
}

void SdlWindow::Describe(DeviceFacts& facts) const
{
    // Left unset when SDL cannot tell. The value is the diagonal density of the display that the
    // window is on.
    if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(surface.Handle()), &dpi, nullptr, nullptr) == 0)
        facts.Set("dpi", std::round(dpi));
    bool touchScreen = false;
    // One direct device, a touch screen, is enough; a touch pad does not count.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        touchScreen |= SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT;
    facts.Set("touchSupported", touchScreen);
}

} // namespace qorn
