// Dear ImGui as a part of the scene. It is fed from the frame's input and draws through mesh renderers, so it needs
// no back end of its own and behaves alike in a window, under a script and in a test.
#pragma once

#include "engine/MeshRenderer.h"
#include "engine/Single.h"
#include "platform/Input.h"

#include <array>
#include <deque>

struct ImDrawData;
struct ImFont;
struct ImGuiContext;

namespace qorn::Common::Support {

enum class GuiFont { Page, Menu, Group, Navigation };

// Something that the last frame showed, for scripted play.
struct GuiItem {
    std::string text;
    Vec2 pixel; // the middle of the part in view, from the bottom left
    bool pressable = false;
};

class GuiSurface : public Single<GuiSurface> {
public:
    static constexpr float linePerFontSize = 1.26f; // Dear ImGui sizes a typeface by its line, not by its em

    // In pixels.
    struct Metrics {
        std::array<float, 4> fontSizes; // by GuiFont
        float scrollBarWidth;
    };

    // Draws in the layer of `home`, and must not outlive it.
    GuiSurface(SceneObject& home, const Metrics& metrics);
    ~GuiSurface();

    // Between the two, the functions of Gui.h fill the screen from the top.
    void BeginFrame(const InputFrame& input);
    void EndFrame();

    // Shows nothing until the next frame, and lets go of the finger and the field being edited.
    void Clear();

    // For the screen's present size.
    void FitToScreen();

    ImFont* Font(GuiFont font) const { return fonts[static_cast<std::size_t>(font)]; }

    // What the widgets keep during a frame.
    std::vector<GuiItem> items;
    std::optional<int> cellsInRow; // nothing outside a row
    int nextId = 0;

private:
    struct Finger {
        int id = 0;
        Vec2 start;
        bool scrolling = false;
    };

    void LoadFonts(const Metrics& metrics);
    void FeedFinger(const std::vector<Touch>& touches);
    void ScrollWith(const Touch& touch);
    void FeedPointer(const std::optional<WheelTurn>& wheel);
    void ScrollWith(const WheelTurn& wheel);
    void FeedKeystroke();
    void BuildMeshes(const ImDrawData& data);

    ImGuiContext* const context;
    Camera& camera;
    std::array<ImFont*, 4> fonts{};
    std::shared_ptr<Texture> fontTexture;
    std::vector<MeshRenderer*> meshes;
    std::optional<Finger> finger;
    std::deque<Keystroke> keystrokes;
};

} // namespace qorn::Common::Support
