/*
 * Builds each consent dialog from a row of one table and runs it as a task that lasts while its
 * canvas is visible. The constructor collects the text fields in the order in which it creates
 * them, and Show fills them by position, so the order of building must match the order of the
 * document's texts. A tap on a choice logs it, hides the canvas and hands the answer to the
 * caller's action.
 */
#include "ads/privacy/PrivacyPopups.h"

#include "ads/analytics/FA.h"
#include "ads/privacy/PrivacyFlow.h"

#include <fmt/core.h>

namespace qorn::Common::Modules::PrivacyFlowPopups {
namespace {

constexpr Colour themeColour = Colour::FromBytes(33, 117, 156);

struct Link {
    const char* id = nullptr;
    const char* logged = nullptr;
    void (PrivacyFlow::*open)() = nullptr;
};

struct Choice {
    const char* id = nullptr;
    const char* logged = nullptr; // {0} is the number of the showing
    bool agrees = true;
};

// An unused place in either array has a null id, which ends the loop over it, so filled places
// must come first.
struct Layout {
    const char* tag;
    int paragraphs;
    Link links[2];
    Choice choices[2];
};

constexpr Link policy{"privacyPolicyButton", "PrivacyPolicy", &PrivacyFlow::ShowPrivacyPolicy};
constexpr Link terms{"termsAndConditionsButton", "TermsAndConditions", &PrivacyFlow::ShowTermsAndConditions};
constexpr Choice allow{"allowButton", "{0}-Allow"};
constexpr Choice decline{"declineButton", "{0}-Decline", false};

// In the order of Kind.
constexpr Layout layouts[] = {
    {"PPPopup", 1, {terms, policy}, {{"acceptButton", "Accept"}}},
    {"PPTAPopup", 2, {policy, terms}, {allow, decline}},
    {"ViewPopup", 2, {policy}, {allow, decline}},
    {"RevokePopup", 1, {}, {{"keepButton", "Keep"}, {"revokeButton", "Revoke", false}}},
    {"ATTPopup", 1, {}, {{"button"}}},
};

// The value of Kind is the row number, so a new kind needs its row at the same position.
const Layout& LayoutOf(Kind kind)
{
    return layouts[static_cast<std::size_t>(kind)];
}

} // namespace

// The card is built on the canvas and the heading belongs to the card, so this relies on the order
// in which the members are declared. For PrivacyPolicyAndTargetedAds the list grows to 7 texts:
// the heading, 2 paragraphs, 2 links and 2 choices.
Popup::Popup(Kind kind) : kind(kind), canvas(Canvas::Create(LayoutOf(kind).tag)), card(canvas), textItems{&card.title}
{
    const Layout& layout = LayoutOf(kind);
    for (int i = 0; i < layout.paragraphs; ++i)
        textItems.push_back(&card.AddParagraph());

    for (const Link& link : layout.links) {
        if (!link.id)
            break;
        CanvasButton& button = card.AddLink(link.id);
        button.onClick = [this, link] {
            LogButtonEvent(link.logged);
            (PrivacyFlow::comp().*link.open)();
        };
        textItems.push_back(&button.label);
    }

    // Yes and no look alike, so that neither is pressed upon the player.
    for (const Choice& choice : layout.choices) {
        if (!choice.id)
            break;
        choiceButtons.push_back(&card.AddButton(choice.id, themeColour));
        textItems.push_back(&choiceButtons.back()->label);
    }
    card.frame.colour = themeColour;
}

void Popup::SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    card.frame.colour = Colour::FromBytes(r, g, b);
    for (CanvasButton* button : choiceButtons)
        button->colour = card.frame.colour;
}

Task Popup::Show(std::vector<std::string> strings, unsigned count, Action action)
{
    // Surplus texts are dropped and missing ones become empty, which keeps the index below in
    // range.
    strings.resize(textItems.size());
    for (std::size_t i = 0; i < textItems.size(); ++i)
        textItems[i]->text = std::move(strings[i]);

    for (std::size_t i = 0; i < choiceButtons.size(); ++i)
        choiceButtons[i]->onClick = [this, count, action, choice = LayoutOf(kind).choices[i]] {
            // The third showing logs "3-Allow", while "Accept" has no placeholder and stays as it
            // is. A choice without a logged name is not reported.
            if (choice.logged)
                LogButtonEvent(fmt::format(fmt::runtime(choice.logged), count));
            // Hidden before the action runs; the loop below notices it at a later frame and ends
            // the task.
            canvas.Hide();
            if (action)
                action(choice.agrees);
        };

    card.Arrange();
    canvas.Show();
    while (canvas.IsVisible())
        co_await NextFrame();
}

void Popup::LogButtonEvent(const std::string& button) const
{
    if (FA* analytics = FA::instance())
        analytics->LogEvent("PrivacyFlow",
                            *FAHelper::Parameters({fmt::format("{}.Button", LayoutOf(kind).tag), button}));
}

} // namespace qorn::Common::Modules::PrivacyFlowPopups
