/*
 * Runs a Dear ImGui context of its own and shows the result through engine meshes and a pixel
 * camera. BeginFrame feeds in the input and opens a window over the whole screen, the widgets are
 * then called, and EndFrame turns ImGui's draw lists into meshes. Touches and the wheel count y
 * from the bottom and ImGui from the top, so positions are flipped on the way in and again on the
 * way out. Keystrokes, the followed finger and the meshes last from frame to frame until Clear
 * drops or empties them.
 */
#include "support/panel/GuiSurface.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "platform/Files.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace qorn::Common::Support {
namespace {

constexpr float gapOfScreenHeight = 0.004f;
constexpr float scrollThresholdOfScreenHeight = 0.012f;
constexpr float shortestFrame = 0.001f;
// Pairs of first and last code points, both included, closed by a zero. ImGui keeps only the
// pointer, so the array must outlive the building of the atlas.
constexpr ImWchar glyphRanges[] = {0x20, 0x17F, 0x2010, 0x2026, 0x20AC, 0x20AC, 0};

// Gives ImGui's keys their places in KeysDown, which is indexed here by EditKey. Selecting all is
// the A key, with Ctrl set in FeedKeystroke.
constexpr std::pair<EditKey, ImGuiKey> keyMap[] = {
    {EditKey::Left, ImGuiKey_LeftArrow}, {EditKey::Right, ImGuiKey_RightArrow},    {EditKey::Up, ImGuiKey_UpArrow},
    {EditKey::Down, ImGuiKey_DownArrow}, {EditKey::Home, ImGuiKey_Home},           {EditKey::End, ImGuiKey_End},
    {EditKey::Delete, ImGuiKey_Delete},  {EditKey::Backspace, ImGuiKey_Backspace}, {EditKey::Enter, ImGuiKey_Enter},
    {EditKey::SelectAll, ImGuiKey_A},
};

constexpr std::pair<ImGuiCol, ImU32> palette[] = {
    {ImGuiCol_WindowBg, IM_COL32(22, 28, 40, 255)},       {ImGuiCol_Button, IM_COL32(50, 84, 134, 255)},
    {ImGuiCol_ButtonHovered, IM_COL32(50, 84, 134, 255)}, {ImGuiCol_ButtonActive, IM_COL32(30, 138, 118, 255)},
    {ImGuiCol_FrameBg, IM_COL32(8, 11, 18, 255)},         {ImGuiCol_Border, IM_COL32(84, 102, 132, 255)},
    {ImGuiCol_PopupBg, IM_COL32(34, 42, 58, 255)},        {ImGuiCol_ScrollbarGrab, IM_COL32(84, 102, 132, 255)},
};

void SetStyle(ImGuiStyle& style)
{
    // A height of 1080 gives 4.32, rounded to 4 pixels; small screens still get one.
    const float gap = std::max(std::round(ScreenSize().AsVec2().y * gapOfScreenHeight), 1.0f);
    style.ItemSpacing = {gap, gap};
    style.WindowPadding = {gap, gap};
    style.FramePadding = {2 * gap, gap};
    style.FrameRounding = style.ChildRounding = style.ScrollbarRounding = gap;
    style.WindowBorderSize = 0;
    style.DisabledAlpha = 0.4f;
    style.AntiAliasedLinesUseTex = false;
    for (const auto& [element, colour] : palette)
        style.Colors[element] = ImColor(colour);
}

// One unit of this camera is one pixel, counted from the bottom left.
Camera& AddPixelCamera(SceneObject& home)
{
    return SceneObject::Create("Camera", &home).Add<Camera>(1.0f);
}

// Dear ImGui counts pixels and texels from the top.
Vec2 FlipY(Vec2 pixel)
{
    return {pixel.x, ScreenSize().AsVec2().y - pixel.y};
}

Vertex ToVertex(const ImDrawVert& vertex)
{
    const ImVec4 colour = ImColor(vertex.col);
    return {FlipY({vertex.pos.x, vertex.pos.y}),
            {vertex.uv.x, 1 - vertex.uv.y},
            Colour{colour.x, colour.y, colour.z, colour.w}};
}

// A triangle is drawn as a quad whose last corner is repeated.
void Fill(MeshRenderer& mesh, const ImDrawList& list, const ImDrawCmd& command)
{
    const ImVec4& clip = command.ClipRect;
    // Flipping swaps top and bottom: on a screen 1000 high, a clip from 100 to 300 becomes 700 to
    // 900, so the lower corner comes from clip.w.
    mesh.clip = Rect::FromCorners(FlipY({clip.x, clip.w}), FlipY({clip.z, clip.y}));
    // The id is the address of a shared pointer, either fontTexture or one passed to Picture, and
    // it must still be valid when the frame ends.
    mesh.material.texture = *static_cast<const std::shared_ptr<Texture>*>(command.GetTexID());

    // A command's indices count from its own vertex offset, not from the start of the list.
    const ImDrawVert* vertices = list.VtxBuffer.Data + command.VtxOffset;
    const ImDrawIdx* indices = list.IdxBuffer.Data + command.IdxOffset;
    for (unsigned first = 0; first < command.ElemCount; first += 3)
        for (const unsigned corner : {0, 1, 2, 2})
            mesh.vertices.push_back(ToVertex(vertices[indices[first + corner]]));
}

} // namespace

GuiSurface::GuiSurface(SceneObject& home, const Metrics& metrics)
    : context(ImGui::CreateContext()), camera(AddPixelCamera(home))
{
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window positions to a file.
    io.IniFilename = nullptr;
    // With ImGui's default 16-bit indices, this lets a list hold more than 65,536 vertices,
    // provided that Fill adds each command's offset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [ours, theirs] : keyMap)
        io.KeyMap[theirs] = static_cast<int>(ours);
    FitToScreen();
    // SetStyle doesn't touch this size, so it survives later calls of FitToScreen.
    ImGui::GetStyle().ScrollbarSize = metrics.scrollBarWidth;
    LoadFonts(metrics);
}

// The fonts keep the size that they were made at.
void GuiSurface::FitToScreen()
{
    const Vec2 screen = ScreenSize().AsVec2();
    camera.Object().localPosition = screen / 2;
    // Half the height, with the camera at the middle of the screen, puts the origin in the bottom
    // left corner at one unit to the pixel.
    camera.orthographicSize = screen.y / 2;
    ImGui::SetCurrentContext(context);
    ImGui::GetIO().DisplaySize = {screen.x, screen.y};
    SetStyle(ImGui::GetStyle());
}

GuiSurface::~GuiSurface()
{
    ImGui::DestroyContext(context);
}

void GuiSurface::LoadFonts(const Metrics& metrics)
{
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    std::optional<std::string> typeface = ReadFile(Host().resourceFolder / "ControlPanel.otf");
    // Not fatal: the fonts below then come from ImGui's built-in one.
    if (!typeface)
        LogError("The control panel's typeface is missing");

    ImFontConfig config;
    // The fonts share the bytes held by typeface, so the atlas must not free them. They have to
    // last until GetTexDataAsRGBA32, which builds the atlas.
    config.FontDataOwnedByAtlas = false;
    config.GlyphRanges = glyphRanges;
    config.OversampleH = 2;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        config.SizePixels = std::max(std::floor(metrics.fontSizes[i]), 1.0f);
        fonts[i] = typeface ? atlas.AddFontFromMemoryTTF(typeface->data(), static_cast<int>(typeface->size()),
                                                         config.SizePixels, &config)
                            : atlas.AddFontDefault(&config);
    }

    unsigned char* pixels = nullptr;
    PixelSize size;
    int bytesPerPixel = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &size.width, &size.height, &bytesPerPixel);
    Image image{size, {pixels, pixels + size.width * size.height * bytesPerPixel}};
    // The pixels belong to the atlas, so the texture is made before ClearTexData releases them.
    fontTexture = Host().graphics.CreateTexture(std::move(image), TextureFilter::Linear);
    // Stores the member's address, so the surface must stay where it is in memory.
    atlas.SetTexID(&fontTexture);
    atlas.ClearTexData();
}

void GuiSurface::BeginFrame(const InputFrame& input)
{
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // ImGui needs a positive time step, and the unscaled time still runs when the game's is
    // stopped.
    io.DeltaTime = std::max(Time().unscaledDeltaTime, shortestFrame);
    // Strokes queue up here because FeedKeystroke takes at most one a frame.
    keystrokes.insert(keystrokes.end(), input.keystrokes.begin(), input.keystrokes.end());
    FeedKeystroke();
    FeedFinger(input.touches);
    // Comes after FeedFinger, which moves the pointer off the screen when no finger is followed;
    // the wheel then puts it back under the mouse.
    FeedPointer(input.wheel);

    items.clear();
    // Numbering restarts so that a button gets the same identity in each frame with the same
    // layout.
    nextId = 0;
    ImGui::NewFrame();
    // NewFrame finds the window under the pointer, so the wheel can't be applied earlier.
    if (input.wheel)
        ScrollWith(*input.wheel);
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav);
}

void GuiSurface::EndFrame()
{
    ImGui::End();
    ImGui::Render();
    BuildMeshes(*ImGui::GetDrawData());
}

// Besides emptying the picture, it drops unfinished input, so a held button, a text being edited
// or waiting keystrokes don't carry over to the next frame that is drawn.
void GuiSurface::Clear()
{
    ImGui::SetCurrentContext(context);
    ImGui::ClearActiveID();
    for (MeshRenderer* mesh : meshes)
        mesh->vertices.clear();
    items.clear();
    finger.reset();
    keystrokes.clear();
}

// Only a finger that goes down alone is followed, so those that opened the panel press nothing on it.
void GuiSurface::FeedFinger(const std::vector<Touch>& touches)
{
    ImGuiIO& io = ImGui::GetIO();
    if (touches.size() == 1 && touches[0].phase == TouchPhase::Began)
        finger = Finger{touches[0].fingerId, touches[0].position};

    const auto touch = finger ? std::ranges::find(touches, finger->id, &Touch::fingerId) : touches.end();
    // A finger that is missing from the list or cancelled releases the button with the pointer at
    // ImGui's mark for no mouse, so nothing counts as pressed.
    if (touch == touches.end() || touch->phase == TouchPhase::Canceled) {
        io.MousePos = {-FLT_MAX, -FLT_MAX};
        io.MouseDown[0] = false;
        finger.reset();
        return;
    }

    if (touch->phase == TouchPhase::Moved)
        ScrollWith(*touch);
    // While scrolling, the pointer stays where the drag began, so the finger can leave the view
    // without scrolling another one.
    const Vec2 point = FlipY(finger->scrolling ? finger->start : touch->position);
    io.MousePos = {point.x, point.y};
    // The frame in which the finger lifts still has its position, so ImGui sees the release over
    // the button and reports the press.
    io.MouseDown[0] = touch->phase != TouchPhase::Ended;
}

// The wheel turns whatever the mouse is over, unless a finger is down elsewhere.
void GuiSurface::FeedPointer(const std::optional<WheelTurn>& wheel)
{
    if (!wheel || finger)
        return;
    const Vec2 point = FlipY(wheel->position);
    ImGui::GetIO().MousePos = {point.x, point.y};
}

// Once the frame knows what is under the pointer: the innermost view that can scroll, by a few lines a notch.
void GuiSurface::ScrollWith(const WheelTurn& wheel)
{
    constexpr float linesPerNotch = 5;
    ImGuiWindow* window = context->HoveredWindow;
    // A view whose content fits has a ScrollMax of 0 and passes the turn to its parent.
    while (window && window->ScrollMax.y <= 0)
        window = window->ParentWindow;
    // A positive notch moves towards the top: with a font of 20 pixels, one notch is 100.
    if (window)
        ImGui::SetScrollY(window, window->Scroll.y - wheel.notches * linesPerNotch * window->CalcFontSize());
}

// A drag scrolls the innermost view that can, and gives up the button that it began on. On a scroll bar or in a
// text field it keeps its usual meaning.
void GuiSurface::ScrollWith(const Touch& touch)
{
    // This runs before NewFrame, so it is the window that the previous frame found under the
    // pointer.
    ImGuiWindow* window = context->HoveredWindow;
    while (window && window->ScrollMax.y <= 0)
        window = window->ParentWindow;
    if (!window)
        return;

    if (!finger->scrolling) {
        const ImGuiID active = context->ActiveId;
        const bool taken = active != 0 && (active == context->InputTextState.ID ||
                                           active == ImGui::GetWindowScrollbarID(window, ImGuiAxis_Y));
        const float travel = std::abs(touch.position.y - finger->start.y);
        // On a screen 1080 high, a drag begins after about 13 pixels up or down; less is still a
        // tap.
        if (taken || travel < ScreenSize().AsVec2().y * scrollThresholdOfScreenHeight)
            return;
        finger->scrolling = true;
        ImGui::ClearActiveID();
    }
    // Upward movement is positive and increases the scroll, so the content follows the finger.
    ImGui::SetScrollY(window, window->Scroll.y + touch.deltaPosition.y);
}

// Dear ImGui reads the state of the keys, not their strokes, so each is down for one frame and up for the next.
void GuiSurface::FeedKeystroke()
{
    ImGuiIO& io = ImGui::GetIO();
    io.KeyCtrl = false;
    // A key that is down is released before the queue is read. Two backspaces thus take four
    // frames, down, up, down, up, and ImGui sees two strokes rather than one long one.
    if (bool* down = std::ranges::find(io.KeysDown, true); down != std::end(io.KeysDown)) {
        *down = false;
        return;
    }
    if (keystrokes.empty())
        return;

    if (const EditKey* key = std::get_if<EditKey>(&keystrokes.front())) {
        io.KeysDown[static_cast<int>(*key)] = true;
        io.KeyCtrl = *key == EditKey::SelectAll;
    } else {
        // A piece of text needs no release and goes in whole, in one frame.
        io.AddInputCharactersUTF8(std::get<std::string>(keystrokes.front()).c_str());
    }
    keystrokes.pop_front();
}

void GuiSurface::BuildMeshes(const ImDrawData& data)
{
    // Meshes are reused between frames. All are emptied first, so those left over when a frame has
    // fewer commands show nothing.
    for (MeshRenderer* mesh : meshes)
        mesh->vertices.clear();

    std::size_t used = 0;
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            // Each command needs its own mesh because it has its own clip and texture; the pool
            // grows when a frame has more commands than before.
            if (used == meshes.size())
                meshes.push_back(&camera.Object().Parent()->Add<MeshRenderer>(&camera));
            Fill(*meshes[used++], *list, command);
        }
    }
}

} // namespace qorn::Common::Support
