/*
 * Puts a check of the visible texts on the driver's beforeTouch hook. A missing message counts
 * anywhere on the screen, but overlap is judged only between labels of listed words, and only
 * while the board stands still.
 */
#include "drive/Proofreader.h"

#include "board/Grid.h"
#include "board/Words.h"
#include "drive/Play.h"
#include "ui/Inspection.h"

namespace qorn {
namespace {

bool IsBoardAtRest()
{
    return IsPuzzleInView() && Grid::comp().viewMode == Grid::puzzleView && Grid::comp().window.IsStill();
}

bool IsWordLabel(const VisibleText& label)
{
    return label.id == "label" && std::ranges::any_of(Words::comp().wordList, [&](const ListedWord& entry) {
               return label.text == entry.wordStr() || label.text == entry.displaywordStr;
           });
}

void RequireLabelsApart(std::vector<VisibleText> labels)
{
    // Other texts are dropped first. Then each pair is compared once: with three labels, 1-2, 1-3
    // and 2-3.
    std::erase_if(labels, std::not_fn(IsWordLabel));
    for (auto first = labels.begin(); first != labels.end(); ++first)
        for (auto second = std::next(first); second != labels.end(); ++second)
            if (!first->pixels.Intersection(second->pixels).IsEmpty())
                throw DriveError("\"{}\" overlaps \"{}\" in section {}", first->text, second->text,
                                 Grid::comp().CurrentSection());
}

void ReadScreen(Proofreader::Labels labels)
{
    std::vector<VisibleText> texts = VisibleTexts();
    for (const VisibleText& visible : texts)
        if (visible.text.find("@@@@") != std::string::npos)
            throw DriveError("a message is missing from {}: \"{}\"", visible.id, visible.text);
    // This comes last because it moves the texts away.
    if (labels == Proofreader::Labels::MustBeApart && IsBoardAtRest())
        RequireLabelsApart(std::move(texts));
}

} // namespace

Proofreader::Proofreader(Driver& driver, Labels labels) : driver(driver)
{
    // The hook outlives this call, so it keeps its own copy of labels. It holds one function, so a
    // driver takes one Proofreader at a time.
    driver.beforeTouch = [labels] { ReadScreen(labels); };
}

} // namespace qorn
