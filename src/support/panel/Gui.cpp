/*
 * Draws the panel's widgets with Dear ImGui, on the surface that GuiSurface holds. A widget first
 * takes its place and size from NextCell, then submits one ImGui item, and finally notes that
 * item's visible part in the surface's list. Rows, scroll views and fonts are scopes that change
 * shared state in the constructor and restore it in the destructor. All of it must run between the
 * surface's BeginFrame and EndFrame.
 */
#include "support/panel/Gui.h"

#include "engine/Engine.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

namespace qorn::Common::Support::Gui {
namespace {

// A caption that would need to be smaller than this is cut at its button's edges instead.
constexpr float smallestCaptionScale = 0.6f;
constexpr ImGuiCol boxColour = ImGuiCol_PopupBg;

ImVec2 ToImGui(Vec2 v)
{
    return {v.x, v.y};
}

Vec2 FromImGui(ImVec2 v)
{
    return {v.x, v.y};
}

// Reads the item submitted last, so it has to be called before another widget is begun.
Rect LastItem()
{
    return Rect::FromCorners(FromImGui(ImGui::GetItemRectMin()), FromImGui(ImGui::GetItemRectMax()));
}

// Moves to the next widget's place, and gives the size that is left for it once the gaps are taken off.
Vec2 NextCell(Vec2 size)
{
    // The counter is empty outside a Row, where each widget starts a new line. Within one, the
    // first cell finds 0 and stays where it is, and later cells join its line.
    if (std::optional<int>& cells = GuiSurface::comp().cellsInRow; cells && (*cells)++ > 0)
        ImGui::SameLine();

    const Vec2 gap = FromImGui(ImGui::GetStyle().ItemSpacing);
    // One gap is added because each cell gives one up, though n cells have only n - 1 gaps between
    // them. On a screen 1000 wide with a gap of 10 and 990 of content, room is 1000: two cells of
    // 500 become 490 each and fill 490 + 10 + 490 = 990. If a scroll bar leaves 900, they become
    // 445 each.
    const float room = ImGui::GetWindowContentRegionMax().x - ImGui::GetWindowContentRegionMin().x + gap.x;
    const float width = size.x > 0 ? size.x * room / ScreenSize().AsVec2().x - gap.x : ImGui::GetContentRegionAvail().x;
    // A free height of 0 stays 0, which callers take as no fixed height, while a width is kept to
    // at least one pixel.
    return {std::max(std::floor(width), 1.0f), std::max(std::floor(size.y - gap.y), 0.0f)};
}

// A script writes a caption on one line.
void NoteLastItem(std::string_view text, bool pressable)
{
    // What is scrolled out of view is not listed. A partly hidden item is listed at the centre of
    // its visible part, so that the point lies on the item, with y counted from the bottom of the
    // screen.
    const ImRect& clip = ImGui::GetCurrentWindow()->ClipRect;
    const Rect inView = LastItem().Intersection(Rect::FromCorners(FromImGui(clip.Min), FromImGui(clip.Max)));
    if (inView.IsEmpty())
        return;
    GuiItem item{std::string(text), {inView.Centre().x, ScreenSize().AsVec2().y - inView.Centre().y}, pressable};
    std::ranges::replace(item.text, '\n', ' ');
    GuiSurface::comp().items.push_back(std::move(item));
}

// A wrapWidth of 0 means no wrapping. For several lines the width is that of the longest.
Vec2 Measure(std::string_view text, float wrapWidth = 0)
{
    return FromImGui(ImGui::GetFont()->CalcTextSizeA(ImGui::GetFontSize(), FLT_MAX, wrapWidth, text.data(),
                                                     text.data() + text.size()));
}

void Write(std::string_view text, Vec2 at, float scale, float wrapWidth = 0)
{
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize() * scale, ToImGui(at),
                                        ImGui::GetColorU32(ImGuiCol_Text), text.data(), text.data() + text.size(),
                                        wrapWidth);
}

void WriteCaption(std::string_view caption, const Rect& button)
{
    const Vec2 room = button.Size() - Vec2{ImGui::GetStyle().FramePadding.x, 0};
    const Vec2 whole = Measure(caption);
    // The tighter side decides: a caption 120 wide in room for 90 is scaled to 0.75 if its height
    // fits. At 200 wide it would need 0.45, is held at 0.6, and the clip rectangle cuts the rest.
    const float scale =
        std::clamp(std::min(room.x / std::max(whole.x, 1.0f), room.y / whole.y), smallestCaptionScale, 1.0f);

    ImGui::PushClipRect(ToImGui(button.Min()), ToImGui(button.Max()), true);
    float top = button.Centre().y - whole.y * scale / 2;
    while (!caption.empty()) {
        const std::string_view line = caption.substr(0, caption.find('\n'));
        // Each line is centred by itself. One that is still too wide counts as being as wide as
        // the room, so its beginning stays in view and only its end is cut.
        Write(line, {button.Centre().x - std::min(Measure(line).x * scale, room.x) / 2, top}, scale);
        top += ImGui::GetFontSize() * scale;
        // Removes the line with its newline; the last line has none, hence the minimum.
        caption.remove_prefix(std::min(line.size() + 1, caption.size()));
    }
    ImGui::PopClipRect();
}

// A label stands in the middle of a cell that is as low as a row of buttons, and at the top of any other.
void Paragraph(std::string_view text, Vec2 size, bool boxed)
{
    const Vec2 cell = NextCell(size);
    const ImGuiStyle& style = ImGui::GetStyle();
    const Vec2 margin = boxed ? FromImGui(style.FramePadding) : Vec2{style.ItemSpacing.x, 0};
    const float wrapWidth = std::max(cell.x - 2 * margin.x, 1.0f);
    const float textHeight = Measure(text, wrapWidth).y + 2 * margin.y;
    // Dummy reserves the place and becomes the item that LastItem reads. The text and background
    // go straight to the draw list, which doesn't move the layout.
    ImGui::Dummy({cell.x, std::max(cell.y, textHeight)});

    const Rect area = LastItem();
    if (boxed)
        ImGui::GetWindowDrawList()->AddRectFilled(ToImGui(area.Min()), ToImGui(area.Max()),
                                                  ImGui::GetColorU32(boxColour), style.FrameRounding);
    const bool centred = !boxed && area.height < 5 * ImGui::GetFontSize();
    Write(text, area.Min() + margin + Vec2{0, centred ? (area.height - textHeight) / 2 : 0}, 1, wrapWidth);
    NoteLastItem(text, false);
}

// Returns true in the frame of the press. The hovered colour equals the resting one, so a pointer
// lying on a button doesn't make it look lit.
bool LitButton(std::string_view caption, Vec2 size, bool enabled, bool lit)
{
    const Vec2 cell = NextCell(size);
    const ImVec4 colour = ImGui::GetStyleColorVec4(lit ? ImGuiCol_ButtonActive : ImGuiCol_Button);
    ImGui::PushStyleColor(ImGuiCol_Button, colour);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, colour);
    ImGui::BeginDisabled(!enabled);
    // ImGui shows nothing after "##", so the text serves only as an identity and WriteCaption
    // draws the caption. The running number keeps equal captions apart. It also means that buttons
    // must come in the same order from frame to frame, or one held down loses its identity before
    // the release.
    const bool pressed =
        ImGui::Button(fmt::format("##{} {}", GuiSurface::comp().nextId++, caption).c_str(), ToImGui(cell));
    // Drawn before EndDisabled, so that the caption of a disabled button fades with it.
    WriteCaption(caption, LastItem());
    ImGui::EndDisabled();
    ImGui::PopStyleColor(2);
    NoteLastItem(caption, enabled);
    return pressed;
}

} // namespace

void Label(std::string_view text, Vec2 size)
{
    Paragraph(text, size, false);
}

void Labels(std::initializer_list<std::string_view> texts, Vec2 size)
{
    const Row row;
    for (const std::string_view text : texts)
        Label(text, size);
}

void Box(std::string_view text, Vec2 size)
{
    Paragraph(text, size, true);
}

void Picture(const std::shared_ptr<Texture>& texture, Vec2 size)
{
    Box("", size);
    // The smaller ratio keeps the proportions: a 400 by 400 texture in a 200 by 100 box has ratios
    // 0.5 and 0.25, and is drawn 100 by 100 in the middle.
    const Vec2 ratios = LastItem().Size() / texture->size.AsVec2();
    const Rect fitted = Rect::Around(LastItem().Centre(), texture->size.AsVec2() * std::min(ratios.x, ratios.y));
    // The texture id is the address of the shared pointer itself, which is read back when the
    // surface builds its meshes.
    ImGui::GetWindowDrawList()->AddImage(const_cast<std::shared_ptr<Texture>*>(&texture), ToImGui(fitted.Min()),
                                         ToImGui(fitted.Max()));
}

float Gap()
{
    return ImGui::GetStyle().ItemSpacing.x;
}

void Space(float pixels)
{
    // Neighbours have a gap between them anyway, so a smaller request adds nothing. With a gap of
    // 10, a request for 25 makes a cell of 15 with its own second gap, which moves the next widget
    // 25 further down.
    if (pixels > Gap())
        ImGui::Dummy(ToImGui(NextCell(GuiSurface::comp().cellsInRow ? Vec2{pixels, 0} : Vec2{0, pixels})));
}

bool Button(std::string_view caption, Vec2 size, bool enabled)
{
    return LitButton(caption, size, enabled, false);
}

bool Toggle(std::string_view caption, bool& value, Vec2 size)
{
    const bool pressed = LitButton(caption, size, true, value);
    // Flips the value only on a press. The button was already drawn with the old value, so it
    // lights up in the next frame.
    value ^= pressed;
    return pressed;
}

// Lights the selection from before the call, so a press can't light two cells in one frame.
// Pressing the selected cell again gives false. Five captions in two columns make rows of 2, 2 and
// 1; columns must be positive for the loop to advance.
bool SelectionGrid(int& selected, std::span<const std::string> captions, int columns, Vec2 cell, bool enabled)
{
    const int before = selected;
    const int count = static_cast<int>(captions.size());
    for (int first = 0; first < count; first += columns) {
        const Row row;
        for (int i = first; i < std::min(first + columns, count); ++i)
            if (LitButton(captions[i], cell, enabled, i == before))
                selected = i;
    }
    return selected != before;
}

bool TextField(std::string_view name, std::string& text, Vec2 size)
{
    const Vec2 cell = NextCell(size);
    // The field is as high as its font plus twice this padding: a cell of 40 with a font of 20
    // gets 10 above and below.
    const float padding = std::max(std::floor((cell.y - ImGui::GetFontSize()) / 2), 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, padding});
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1);
    ImGui::SetNextItemWidth(cell.x);
    // The name is both the identity and the hint shown while the field is empty, so fields in one
    // window need different names.
    const bool changed = ImGui::InputTextWithHint(fmt::format("##{}", name).c_str(), std::string(name).c_str(), &text);
    ImGui::PopStyleVar(2);
    NoteLastItem(name, true);
    return changed;
}

bool TextArea(std::string_view name, std::string& text, Vec2 size)
{
    const Vec2 cell = NextCell(size);
    // Given 0, ImGui would choose a height of a few lines, so the rest of the window is passed
    // explicitly.
    const float height = cell.y > 0 ? cell.y : ImGui::GetContentRegionAvail().y;
    const bool changed = ImGui::InputTextMultiline(fmt::format("##{}", name).c_str(), &text, {cell.x, height});
    NoteLastItem(name, true);
    return changed;
}

// There is one counter for the whole surface, so rows can't be nested: the end of an inner one
// would end the outer one too.
Row::Row()
{
    GuiSurface::comp().cellsInRow = 0;
}

Row::~Row()
{
    GuiSurface::comp().cellsInRow.reset();
}

ScrollView::ScrollView(std::string_view name, Style style, float height)
{
    const bool boxed = style == Style::Box;
    ImGui::PushStyleColor(ImGuiCol_ChildBg, boxed ? ImGui::GetColorU32(boxColour) : 0);
    ImGui::BeginChild(std::string(name).c_str(), {0, height}, false,
                      ImGuiWindowFlags_NoNav | (boxed ? ImGuiWindowFlags_AlwaysUseWindowPadding : 0));
    // BeginChild has already used the colour, so popping it here keeps it from views nested
    // inside.
    ImGui::PopStyleColor();
}

ScrollView::~ScrollView()
{
    // Needed even when the child is clipped away, as ImGui pairs it with BeginChild regardless of
    // the result.
    ImGui::EndChild();
}

TextStyle::TextStyle(GuiFont font, Colour colour)
{
    ImGui::PushFont(GuiSurface::comp().Font(font));
    ImGui::PushStyleColor(ImGuiCol_Text, {colour.r, colour.g, colour.b, colour.a});
}

TextStyle::~TextStyle()
{
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

PageFontSize::PageFontSize(float screenHeightShare) : font(GuiSurface::comp().Font(GuiFont::Page)), scale(font->Scale)
{
    const float pixels = std::trunc(ScreenSize().AsVec2().y * screenHeightShare);
    // Must precede PushFont, which works out the current size from the scale. A share of 0.0165 on
    // a screen 1080 high is 17.82, cut to 17 pixels.
    font->Scale = std::max(pixels, 1.0f) * GuiSurface::linePerFontSize / font->FontSize;
    ImGui::PushFont(font);
}

// The scale is the font's own, so it goes back before the font that was in use is taken up again.
PageFontSize::~PageFontSize()
{
    font->Scale = scale;
    ImGui::PopFont();
}

} // namespace qorn::Common::Support::Gui
