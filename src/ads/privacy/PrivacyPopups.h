// The consent flow's dialogs. Each is a card on a canvas of its own, which takes its texts from the privacy
// document in this order: the heading, the paragraphs, then the captions of the links and of the choices.
#pragma once

#include "engine/Task.h"
#include "ui/canvas/CanvasDialog.h"

namespace qorn::Common::Modules::PrivacyFlowPopups {

enum class Kind { PrivacyPolicy, PrivacyPolicyAndTargetedAds, View, Revoke, ATT };

class Popup {
public:
    // True for accept, allow and keep.
    using Action = std::function<void(bool agreed)>;

    explicit Popup(Kind kind);
    Popup(const Popup&) = delete;

    // The action runs at the tap, and the task ends after it. `count` is the number of this showing.
    Task Show(std::vector<std::string> strings, unsigned count, Action action);

    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);

private:
    void LogButtonEvent(const std::string& button) const;

    const Kind kind;
    Canvas& canvas;
    CanvasCard card;
    std::vector<CanvasText*> textItems;
    std::vector<CanvasButton*> choiceButtons;
};

} // namespace qorn::Common::Modules::PrivacyFlowPopups
