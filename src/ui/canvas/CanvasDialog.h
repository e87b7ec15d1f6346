// A card in the middle of a shaded screen: a heading, paragraphs that scroll when they are long, a row of links and
// a column of buttons.
//
//     ShowDialog("Buy 100 coins?", "No money is charged.", {{"storeConfirm", "Buy", confirm}, {"storeCancel",
//     "Cancel"}});
#pragma once

#include "ui/canvas/Canvas.h"

namespace qorn {

struct DialogButton {
    std::string id;
    std::string caption;
    std::function<void()> action;
    Colour colour = CanvasColours::blue;
};

// Modal. Any button discards the dialog and then runs its action; the back key stands for the last button.
// The canvas is good until then, and one without buttons stays until it is discarded.
Canvas& ShowDialog(std::string title, std::string text, std::vector<DialogButton> buttons);
Canvas& ShowDialog(std::string title, std::vector<std::string> paragraphs, std::vector<DialogButton> buttons);

// The same card for a canvas that is kept. Add its parts, give them their texts, then arrange it.
class CanvasCard {
public:
    explicit CanvasCard(Canvas& canvas);

    CanvasText& AddParagraph();
    CanvasButton& AddLink(std::string id);
    CanvasButton& AddButton(std::string id, Colour colour);
    void Arrange();

    CanvasImage& frame; // also the heading's ground
    CanvasText& title;

private:
    float StackParagraphs();

    const float screenHeight;
    CanvasImage& body;
    CanvasScrollView& paragraphs;
    std::vector<CanvasButton*> links;
    std::vector<CanvasButton*> buttons;
};

} // namespace qorn
