// Where the labels of the word list and of a section's preview stand. The validator runs the same layouts, with the
// real font, to prove that every section's words fit.
#pragma once

#include "platform/Geometry.h"

#include <array>
#include <functional>

namespace qorn {

inline constexpr int maxWordLabels = 20;

// The width of the list's entry `index`, spelt out in full, at a font scale.
using EntryWidth = std::function<float(int index, float scale)>;

// Columns keep to fixed edges. Where that brings two close, easing moves the inner ones to share the spare room
// equally, so a list that fits without it fits with it.
enum class Crowding { Kept, Eased };

struct WordListLayout {
    int labels = 0; // entries beyond maxWordLabels get none
    float scale = 0;
    std::array<Vec2, maxWordLabels> positions{}; // the middle of each label's top; add WordsBoxOffset to y
};

WordListLayout LayOutWordList(int entries, bool nameMode, const EntryWidth& width, Crowding crowding = Crowding::Kept);

struct TitlePreviewLayout {
    static constexpr float scale = 0.31f;

    int labels = 0;
    int rows = 0; // they take turns in one place
    std::array<int, maxWordLabels> wordsPerRow{};
    std::array<Vec2, maxWordLabels> positions{}; // in the title box
};

TitlePreviewLayout LayOutTitlePreview(int entries, const EntryWidth& width);

} // namespace qorn
