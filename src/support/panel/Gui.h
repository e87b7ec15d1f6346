// The widgets that the control panel and its pages are made of. They are immediate: a page names them afresh in every
// frame, from the top down, and a button gives its press as the result of the call that draws it.
//
// Sizes are pixels, usually from CP::LO. A side of 0 is free. Widths shrink in proportion where a scroll bar takes
// room, texts wrap and grow taller than asked rather than be cut, and captions shrink to fit their buttons.
#pragma once

#include "support/panel/GuiSurface.h"

#include <span>

namespace qorn::Common::Support::Gui {

void Label(std::string_view text, Vec2 size = {});
void Labels(std::initializer_list<std::string_view> texts, Vec2 size); // a row of them
void Box(std::string_view text, Vec2 size);
void Picture(const std::shared_ptr<Texture>& texture, Vec2 size); // the pointer must last until the frame is drawn

// What lies between any two widgets.
float Gap();

// Downwards, or along a row.
void Space(float pixels);

bool Button(std::string_view caption, Vec2 size, bool enabled = true);

// These give true in the frame in which they change their value. A script finds a field by its name.
bool Toggle(std::string_view caption, bool& value, Vec2 size);
bool SelectionGrid(int& selected, std::span<const std::string> captions, int columns, Vec2 cell, bool enabled = true);
bool TextField(std::string_view name, std::string& text, Vec2 size);
bool TextArea(std::string_view name, std::string& text, Vec2 size);

// Each of these holds for as long as it lives.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

class Row : Scope {
public:
    Row();
    ~Row();
};

// With a free height it reaches the bottom of whatever it is in. It remembers its position by its name.
class ScrollView : Scope {
public:
    enum class Style { Plain, Box };

    explicit ScrollView(std::string_view name, Style style = Style::Box, float height = 0);
    ~ScrollView();
};

class TextStyle : Scope {
public:
    explicit TextStyle(GuiFont font, Colour colour = Colours::white);
    ~TextStyle();
};

// The page's typeface at the size of a font that is this share of the screen's height, in whole pixels.
class PageFontSize : Scope {
public:
    explicit PageFontSize(float screenHeightShare);
    ~PageFontSize();

private:
    ImFont* const font;
    const float scale;
};

} // namespace qorn::Common::Support::Gui
