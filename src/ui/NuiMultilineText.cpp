/*
 * Shows a block of text as a column of NuiText children, one for each line. Sync takes the lines
 * from Lines, has UpdateTextControls supply enough children with the right text, and lets
 * PlaceLines set their place, look and spacing. The children share the block's renderer, so those
 * marked on the way are re-synced later in the same pass. NuiFlowingText has a Lines of its own,
 * which first wraps the text to its width.
 */
#include "ui/NuiMultilineText.h"

#include "support/TextUtils.h"

#include <fmt/core.h>

namespace qorn {
namespace {

std::vector<std::string> SplitLines(std::string_view text)
{
    // Blank lines vanish: "a\n\nb" gives two lines. The line break that ends a wrapped text adds
    // none either.
    const std::vector<std::string_view> lines = Split(text, "\n", EmptyPieces::Drop);
    // Copied, because the views point into text, which may be a temporary string of the caller's.
    return {lines.begin(), lines.end()};
}

// The edge by which the lines are held, and its x relative to the block.
struct LineAnchor {
    Nui::HorizontalAnchor anchor;
    float x;
};

// A centred block 200 wide spans -100 to 100, so its lines are held at -100 when flush left, at
// 100 when flush right and at 0 when centred.
LineAnchor AnchorLines(Nui::Alignment alignment, const Rect& block)
{
    switch (alignment) {
    case Nui::Alignment::FlushLeft:
    // Justified lines start at the left, and PlaceLines stretches them to the right edge.
    case Nui::Alignment::Justified: return {Nui::HorizontalAnchor::Left, block.x};
    case Nui::Alignment::FlushRight: return {Nui::HorizontalAnchor::Right, block.Max().x};
    case Nui::Alignment::Centered: break;
    }
    return {Nui::HorizontalAnchor::Centre, block.Centre().x};
}

} // namespace

NuiMultilineText& NuiMultilineText::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                           std::string_view text, Vec2 scale, Colour colour, float depth)
{
    auto& block = NuiBaseControl::Create<NuiMultilineText>(std::move(id), &renderer, localPosition);
    block.Init(text, scale, colour, depth);
    return block;
}

NuiMultilineText& NuiMultilineText::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                           std::string_view text, float scale, Colour colour, float depth)
{
    return Create(std::move(id), renderer, localPosition, text, Vec2{scale, scale}, colour, depth);
}

void NuiMultilineText::Init(std::string_view text, Vec2 scale, Colour colour, float depth)
{
    SetText(text);
    SetScale(scale);
    SetColour(colour);
    SetDepth(depth);
}

void NuiMultilineText::SetText(std::string_view value)
{
    if (source != value) {
        source = value;
        SyncRequired();
    }
}

std::vector<std::string> NuiMultilineText::Lines() const
{
    return SplitLines(source);
}

float NuiMultilineText::LineWidth(std::string_view line) const
{
    // Uses the plain spacing, never the stretched one of a justified line, so PlaceLines can tell
    // how much width is lacking.
    return NuiText::TextWidth(line, renderer->fontSheet(), scale().x, layout.characterSpacing);
}

float NuiMultilineText::WidestOf(const std::vector<std::string>& lines) const
{
    float widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, LineWidth(line));
    return widest;
}

float NuiMultilineText::Width() const
{
    // Measured from the text and not from the children, so it is right even before the re-sync.
    return WidestOf(Lines());
}

void NuiMultilineText::Sync()
{
    // Hiding does not pass down the tree, so the lines are hidden one by one. PlaceLines shows
    // them again.
    if (hidden()) {
        for (NuiText* control : lineControls)
            control->SetHidden(true);
        return;
    }
    const std::vector<std::string> lines = Lines();
    UpdateTextControls(lines);
    PlaceLines(lines);
}

void NuiMultilineText::UpdateTextControls(const std::vector<std::string>& lines)
{
    // Controls are added but not removed here, so a text that shrinks and grows again reuses them.
    while (lineControls.size() < lines.size()) {
        const std::string name = fmt::format("{}-Text-{}", id(), lineControls.size());
        lineControls.push_back(&NuiText::Create(name, *renderer, {}, "", scale(), colour(), depth()));
        lineControls.back()->SetParent(this);
    }
    // Spare controls are emptied: going from three lines to one leaves the second and third with
    // no text.
    for (std::size_t i = 0; i < lineControls.size(); ++i)
        lineControls[i]->SetText(i < lines.size() ? std::string_view(lines[i]) : "");
}

void NuiMultilineText::PlaceLines(const std::vector<std::string>& lines)
{
    // A line height of 40 at scale 0.5, with both other factors 1, gives a step of 20 and lines at
    // 0, -20 and -40.
    const float step =
        renderer->fontSheet().common.lineHeight * scale().y * layout.lineSpacingScale * NuiText::globalScale();
    const float width = WidestOf(lines);
    // Only the x of this rectangle is used, so its height can be 0.
    const auto [anchor, x] = AnchorLines(layout.alignment, AnchoredRect({width, 0}));

    for (std::size_t i = 0; i < lines.size(); ++i) {
        float spacing = layout.characterSpacing;
        // Spreads the lacking width over the line's characters, in units before scale: 30 short at
        // scale 0.5 with 10 characters adds 30 / (0.5 * 10) = 6 to each. The last line keeps its
        // natural width, and a scale of 0 would divide by zero.
        if (layout.alignment == Nui::Alignment::Justified && i + 1 < lines.size() && scale().x != 0)
            spacing += (width - LineWidth(lines[i])) / (scale().x * DecodeUtf8(lines[i]).size());

        NuiText& control = *lineControls[i];
        control.SetHorizontalAnchor(anchor);
        control.SetLocalPosition({x, -step * i});
        control.SetHidden(false);
        control.SetColour(colour());
        control.SetScale(scale());
        control.SetDepth(depth());
        control.SetSpacing(spacing);
    }
}

NuiFlowingText& NuiFlowingText::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, float width,
                                       std::string_view text, Vec2 scale, Colour colour, float depth)
{
    auto& block = NuiBaseControl::Create<NuiFlowingText>(std::move(id), &renderer, localPosition);
    block.Init(text, scale, colour, depth);
    block.SetWidth(width);
    return block;
}

NuiFlowingText& NuiFlowingText::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, float width,
                                       std::string_view text, float scale, Colour colour, float depth)
{
    return Create(std::move(id), renderer, localPosition, width, text, Vec2{scale, scale}, colour, depth);
}

void NuiFlowingText::SetWidth(float value)
{
    // Zero or less is ignored and the former width stays.
    if (value > 0)
        SetSize({value, size().y});
}

std::vector<std::string> NuiFlowingText::Lines() const
{
    return SplitLines(CreateMultilineText(text()));
}

// Each word is measured with the blank that follows it, and a further blank counts as a word.
std::string NuiFlowingText::CreateMultilineText(std::string_view text) const
{
    std::string wrapped;
    std::string line;
    const auto endLine = [&] {
        // Trimming removes the blank that the last word brought along.
        wrapped.append(Trim(line)) += '\n';
        line.clear();
    };

    for (const std::string_view word : Split(text, " ")) {
        const std::string piece = word.empty() ? "  " : std::string(word) + ' ';
        // At 10 units a character and a width of 70, "one two" breaks, since its closing blank
        // makes it 80. An empty line is never ended, so a word wider than the block gets a line to
        // itself.
        if (!line.empty() && LineWidth(line + piece) > width())
            endLine();
        // Extra blanks are dropped at the start of a line.
        if (!line.empty() || !word.empty())
            line += piece;
    }
    // The loop leaves the last line open. An empty text yields a lone line break, which SplitLines
    // turns into no lines.
    endLine();
    return wrapped;
}

} // namespace qorn
