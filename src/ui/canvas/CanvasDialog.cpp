/*
 * Builds the dialog card and works out its layout. The parts are first added without their final
 * places, then given their texts, and Arrange measures the paragraphs and sets sizes and positions
 * from the top down, so it has to come after the last text. ShowDialog does all of this for a
 * canvas that lasts for one answer, while CanvasCard alone serves one that is kept.
 */
#include "ui/canvas/CanvasDialog.h"

namespace qorn {
namespace {

constexpr float cardWidth = 620;
constexpr float border = 8;
constexpr float cornerRadius = 36;
constexpr float screenMargin = 30;
constexpr float headingHeight = 100;
constexpr float padding = 26;
constexpr float gap = 14;
// 620 less 34 on either side leaves 552.
constexpr float contentWidth = cardWidth - 2 * (border + padding);
constexpr float titleSize = 56;
constexpr float textSize = 36;
constexpr float linkHeight = 62;
constexpr float buttonHeight = 80;

CanvasImage& AddShadeAndFrame(CanvasElement& root)
{
    // Added first, so it lies behind the card. As it is as large as the root, a change of the
    // screen's size stretches it along.
    root.Add<CanvasImage>(Vec2{}, root.size, CanvasColours::shade);
    return root.Add<CanvasImage>(Vec2{}, Vec2{}, CanvasColours::heading, cornerRadius);
}

} // namespace

Canvas& ShowDialog(std::string title, std::string text, std::vector<DialogButton> buttons)
{
    std::vector<std::string> paragraphs;
    paragraphs.push_back(std::move(text));
    return ShowDialog(std::move(title), std::move(paragraphs), std::move(buttons));
}

Canvas& ShowDialog(std::string title, std::vector<std::string> paragraphs, std::vector<DialogButton> buttons)
{
    Canvas& canvas = Canvas::Create("Dialog");
    CanvasCard card(canvas);
    card.title.text = std::move(title);
    for (std::string& paragraph : paragraphs)
        card.AddParagraph().text = std::move(paragraph);
    for (DialogButton& choice : buttons) {
        CanvasButton& button = card.AddButton(std::move(choice.id), choice.colour);
        button.label.text = std::move(choice.caption);
        // Each round overwrites onBack, so the last button's handler remains. Without buttons it
        // stays empty.
        canvas.onBack = button.onClick = [&canvas, action = std::move(choice.action)] {
            // Discarding comes first, so an action that shows another dialog finds this one hidden
            // already.
            canvas.Discard();
            if (action)
                action();
        };
    }
    card.Arrange();
    canvas.Show();
    return canvas;
}

CanvasCard::CanvasCard(Canvas& canvas)
    : frame(AddShadeAndFrame(canvas.root)),
      title(frame.Add<CanvasText>(Vec2{}, Vec2{contentWidth, headingHeight - gap}, "", titleSize, Colours::white)),
      screenHeight(canvas.root.size.y),
      body(frame.Add<CanvasImage>(Vec2{}, Vec2{}, CanvasColours::paper, cornerRadius - border)),
      paragraphs(body.Add<CanvasScrollView>())
{
}

CanvasText& CanvasCard::AddParagraph()
{
    // The height is left at 0 because it depends on the text; StackParagraphs sets it.
    return paragraphs.Add<CanvasText>(Vec2{}, Vec2{contentWidth, 0}, "", textSize);
}

CanvasButton& CanvasCard::AddLink(std::string id)
{
    // Two links and the gap between them fill the row: 269 + 14 + 269 = 552.
    const Vec2 size{(contentWidth - gap) / 2, linkHeight};
    CanvasButton& link = body.Add<CanvasButton>(std::move(id), Vec2{}, size, Colour::FromBytes(198, 222, 250));
    link.label.colour = CanvasColours::heading;
    link.label.fontSize = linkHeight / 2;
    return *links.emplace_back(&link);
}

CanvasButton& CanvasCard::AddButton(std::string id, Colour colour)
{
    return *buttons.emplace_back(
        &body.Add<CanvasButton>(std::move(id), Vec2{}, Vec2{contentWidth, buttonHeight}, colour));
}

float CanvasCard::StackParagraphs()
{
    float height = 0;
    for (const auto& child : paragraphs.children) {
        auto& text = static_cast<CanvasText&>(*child);
        text.size.y = text.PreferredHeight() + gap;
        // Positions go down from the content's top edge. Paragraphs of 72 and 36 take 86 and 50
        // with their gaps, so their centres are at -43 and -111 and the sum is 136.
        text.position.y = -height - text.size.y / 2;
        height += text.size.y;
    }
    return height;
}

void CanvasCard::Arrange()
{
    const float linksHeight = links.empty() ? 0 : linkHeight + 2 * gap;
    const float fixedHeight = 2 * padding + linksHeight + static_cast<float>(buttons.size()) * (buttonHeight + gap);
    // What the screen leaves for paragraphs. On a height of 1024 with links and two buttons,
    // fixedHeight is 52 + 90 + 188 = 330 and 526 remain; longer content scrolls.
    const float room = screenHeight - 2 * screenMargin - headingHeight - border - fixedHeight;

    paragraphs.scrolled = 0;
    paragraphs.contentHeight = StackParagraphs();
    // The extra width puts 13 units to the right of the text, where the scroll bar finds room.
    paragraphs.size = {contentWidth + padding, std::min(paragraphs.contentHeight, room)};
    body.size = {cardWidth - 2 * border, paragraphs.size.y + fixedHeight};
    frame.size = {cardWidth, body.size.y + headingHeight + border};
    title.position.y = (frame.size.y - headingHeight) / 2;
    // The heading takes 100 above the body and the border 8 below it, so the body's centre lies 46
    // under the frame's.
    body.position.y = (border - headingHeight) / 2;

    // `top` is the upper edge of the free space, in the body's own coordinates, and sinks as each
    // part is placed. After the last button it is `padding` above the body's lower edge.
    float top = body.size.y / 2 - padding;
    paragraphs.position.y = top - paragraphs.size.y / 2;
    top -= paragraphs.size.y;

    const float linkStep = (contentWidth + gap) / 2;
    // Centres the row: one link stands at 0, two at -141.5 and 141.5.
    float x = linkStep * (1 - static_cast<float>(links.size())) / 2;
    for (CanvasButton* link : links)
        link->position = {std::exchange(x, x + linkStep), top - gap - linkHeight / 2};
    top -= linksHeight;

    for (CanvasButton* button : buttons) {
        button->position.y = top - gap - buttonHeight / 2;
        top -= gap + buttonHeight;
    }
}

} // namespace qorn
