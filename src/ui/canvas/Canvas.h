// The canvas overlay lies over the whole game and shows what is not part of it: consent, cross-promotion and the
// stand-ins for outside services. It reads the fingers and the wheel itself, so it works while CustomInput is off,
// and what it takes never reaches the game. For a plain question or notice, see CanvasDialog.h.
//
//     Canvas& canvas = Canvas::Create("Banner", Canvas::Kind::Banner);
//     canvas.root.Add<CanvasImage>(Vec2{0, 45 - canvas.root.size.y / 2}, Vec2{600, 90}, CanvasColours::heading);
//     canvas.Show();
#pragma once

#include "engine/Camera.h"
#include "engine/Single.h"
#include "platform/Input.h"
#include "ui/FontSheet.h"
#include "ui/Inspection.h"
#include "ui/canvas/CanvasElements.h"
#include "ui/canvas/CanvasPainter.h"

namespace qorn {

class FontSheetAsset;

class Canvas : public Component {
public:
    enum class Kind {
        Modal,  // takes every finger and the back key
        Banner, // takes only fingers that go down on it, and lies under the modal ones
    };

    static constexpr Vec2 gameSize{683, 1024};

    // Hidden until it is shown. `leastSize` is the area, in the canvas's own units, that is in view at any aspect.
    static Canvas& Create(std::string name, Kind kind = Kind::Modal, Vec2 leastSize = gameSize);

    Canvas(Kind kind, Camera& camera, Vec2 leastSize);

    const Kind kind;
    CanvasElement root; // its size is that of the screen; elements are hidden, never taken away
    std::function<void()> onBack;

    // Over the others of its kind.
    void Show();
    void Hide();
    bool IsVisible() const { return visible; }

    // Hides it, and destroys it at the end of the frame.
    void Discard();

private:
    friend class CanvasOverlay;

    // The finger that is working this canvas, and what it went down on.
    struct Grip {
        int fingerId = 0;
        Vec2 start;
        Vec2 last;
        CanvasButton* button = nullptr;
        Rect buttonArea;
        CanvasScrollView* scrollView = nullptr;
    };

    void Update() override;
    void OnDestroy() override { Hide(); }
    void OnScreenResized() override;
    void FitCamera();

    bool Covers(Vec2 pixel);
    void Handle(const Touch& touch);
    void Turn(const WheelTurn& wheel);
    void TakeHold(int fingerId, Vec2 point);
    void Follow(Vec2 point);
    void LetGo();
    void Coast();
    void ListTexts(std::vector<VisibleText>& texts);
    void ListButtons(std::vector<PressableControl>& controls);

    Camera& camera;
    const Vec2 leastSize;
    CanvasPainter painter;
    bool visible = false;
    std::optional<Grip> grip;
    CanvasScrollView* coasting = nullptr;
    float scrollSpeed = 0;
};

// Shares the input out among the canvases, and holds what they paint with. It must be older than CustomInput.
class CanvasOverlay : public Component, public Single<CanvasOverlay> {
public:
    CanvasOverlay(); // reads the game's font
    explicit CanvasOverlay(std::shared_ptr<FontSheetAsset> gameFont);

    static bool IsModalShowing();

    // Add to the game's own lists. A modal canvas first empties the list of controls, since none can be reached.
    void ListTexts(std::vector<VisibleText>& texts) const;
    void ListButtons(std::vector<PressableControl>& controls) const;

    const FontSheet& Font() const;
    const std::shared_ptr<Texture>& FontTexture() const;

    const std::shared_ptr<Texture> white;
    const std::shared_ptr<Texture> roundedPanel;

private:
    friend class Canvas;

    void Update() override;
    void Raise(Canvas& canvas);
    Canvas* CanvasAt(Vec2 pixel) const;
    bool Take(const Touch& touch);

    const std::shared_ptr<FontSheetAsset> font;
    std::vector<Canvas*> showing; // back to front
    std::vector<int> takenFingers;
};

} // namespace qorn
