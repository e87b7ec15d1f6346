// What the puzzle store asks of the player record, which lives a layer above it.
#pragma once

namespace qorn {

class PlayerFacts {
public:
    virtual ~PlayerFacts() = default;

    virtual bool IsPremium() const = 0;

    // These are about the main puzzle, whatever is being played. Words go by their whole-puzzle numbers.
    virtual bool IsMainWordFound(int word) const = 0;
    virtual bool IsMainSectionComplete(int section) const = 0;
    virtual bool OwnsTrophy(int trophy) const = 0;

    // Whether a hint has shown this character of a word of the quick level in play. Spaces count as characters.
    virtual bool IsQuickLetterRevealed(int word, int position) const = 0;
};

} // namespace qorn
