// The parts that a Canvas is built from. Each owns its children, which are drawn over it in the order of their
// making. A position is that of the element's centre, measured from its parent's centre with y up.
// All fields may be changed at any time: a canvas that shows is painted afresh every frame.
#pragma once

#include "platform/Graphics.h"

#include <functional>

namespace qorn {

class CanvasPainter;

namespace CanvasColours {
inline constexpr Colour ink = Colour::FromBytes(43, 37, 102);
inline constexpr Colour heading = Colour::FromBytes(59, 50, 163);
inline constexpr Colour paper = Colour::FromBytes(232, 243, 255);
inline constexpr Colour shade = Colour::FromBytes(20, 16, 56, 190);
inline constexpr Colour green = Colour::FromBytes(31, 176, 91);
inline constexpr Colour blue = Colour::FromBytes(35, 128, 236);
inline constexpr Colour pink = Colour::FromBytes(240, 70, 140);
} // namespace CanvasColours

// By itself, an unseen group.
class CanvasElement {
public:
    explicit CanvasElement(Vec2 position = {}, Vec2 size = {}) : position(position), size(size) {}
    virtual ~CanvasElement() = default;

    Vec2 position;
    Vec2 size;
    bool visible = true; // with its children
    std::vector<std::unique_ptr<CanvasElement>> children;

    template <typename T, typename... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(*children.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    virtual void Paint(CanvasPainter&, const Rect& /*area*/) const {}
    virtual Vec2 ChildOffset() const { return {}; }
    virtual bool ClipsChildren() const { return false; }
};

// A rectangle of one colour.
class CanvasImage : public CanvasElement {
public:
    CanvasImage(Vec2 position, Vec2 size, Colour colour, float cornerRadius = 0)
        : CanvasElement(position, size), colour(colour), cornerRadius(cornerRadius)
    {
    }

    Colour colour;
    float cornerRadius;

    void Paint(CanvasPainter& painter, const Rect& area) const override;
};

// A whole texture, as large as fits without changing its shape.
class CanvasRawImage : public CanvasElement {
public:
    CanvasRawImage(Vec2 position, Vec2 size, std::shared_ptr<Texture> texture)
        : CanvasElement(position, size), texture(std::move(texture))
    {
    }

    std::shared_ptr<Texture> texture;

    void Paint(CanvasPainter& painter, const Rect& area) const override;
};

// Wrapped at blanks and line breaks, and centred vertically. A text too long for its area is drawn smaller.
class CanvasText : public CanvasElement {
public:
    enum class Align { Centre, Left };

    CanvasText(Vec2 position, Vec2 size, std::string text, float fontSize, Colour colour = CanvasColours::ink)
        : CanvasElement(position, size), text(std::move(text)), fontSize(fontSize), colour(colour)
    {
    }

    std::string text;
    float fontSize; // the height of a line
    Colour colour;
    Align align = Align::Centre;

    // What the text needs at its present width and full size.
    float PreferredHeight() const;

    void Paint(CanvasPainter& painter, const Rect& area) const override;
};

// A rounded face over a darker lip. It is clicked when a finger goes down and comes up inside it.
class CanvasButton : public CanvasImage {
public:
    CanvasButton(std::string id, Vec2 position, Vec2 size, Colour colour, std::string caption = {},
                 std::function<void()> onClick = {});

    std::string id; // by which scripted play presses it
    std::function<void()> onClick;
    CanvasText& label;
    bool pressed = false;

    void Paint(CanvasPainter& painter, const Rect& area) const override;
    Vec2 ChildOffset() const override;
};

// Rows of equal cells, filled from the top left.
class CanvasGrid : public CanvasElement {
public:
    CanvasGrid(Vec2 cellSize, Vec2 spacing, int columns) : cellSize(cellSize), spacing(spacing), columns(columns) {}

    Vec2 cellSize;
    Vec2 spacing;
    int columns;

    // Puts each child in the middle of its cell, and takes the size of them all.
    void Arrange();
};

// A window on something taller, which a finger drags up and down. Its children's positions are measured from the
// middle of the content's top edge.
class CanvasScrollView : public CanvasElement {
public:
    using CanvasElement::CanvasElement;

    float contentHeight = 0;
    bool vertical = true; // whether it scrolls at all
    float scrolled = 0;   // how much of the content lies above the window

    float Range() const { return vertical ? std::max(contentHeight - size.y, 0.0f) : 0; }
    void ScrollBy(float distance) { scrolled = std::clamp(scrolled + distance, 0.0f, Range()); }

    void Paint(CanvasPainter& painter, const Rect& area) const override;
    Vec2 ChildOffset() const override { return {0, size.y / 2 + scrolled}; }
    bool ClipsChildren() const override { return true; }
};

} // namespace qorn
