// FrontEnd: the sentence that the secret words make. The puzzle's table holds the bare words; this is their
// punctuation.
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/FrontEnd.h"
#include "support/TextUtils.h"

namespace qorn {
namespace {

// Word numbers, counted from 0. Both lists must stay in ascending order, because SeparatorAfter
// uses a binary search.
constexpr std::array beforeComma{0, 1, 29, 44, 45, 46, 47, 48, 49, 50, 52};
constexpr std::array beforeFullStop{9, 15, 23, 37, 43};

std::string_view SeparatorAfter(int word)
{
    if (word == MainSet::secretWords - 1)
        return "!";
    if (std::ranges::binary_search(beforeFullStop, word))
        return ". ";
    return std::ranges::binary_search(beforeComma, word) ? ", " : " ";
}

} // namespace

std::string FrontEnd::getStoryWordOrBlank(int num)
{
    std::string word = ToLower(TextDataCreator::comp().getStoryWord(num));
    // Words not yet found keep their length and spaces, so "ab cd" becomes "-- --". In the
    // player's record the secret words come after the section words, hence the offset.
    if (!Player().getHasPlayerFoundWord(MainSet::sectionWords + num))
        std::ranges::replace_if(
            word, [](char c) { return c != ' '; }, '-');
    return word;
}

std::string FrontEnd::GetCurrentSecretMessage()
{
    std::string message;
    for (int num = 0; num < MainSet::secretWords; ++num) {
        std::string word = getStoryWordOrBlank(num);
        // The separator already appended tells where a sentence starts: word 9 is followed by ".
        // ", so word 10 gets a capital. An empty word has no first letter to change.
        if (!word.empty() && (message.empty() || message.ends_with(". ")))
            word[0] = ToUpper(word[0]);
        message.append(word).append(SeparatorAfter(num));
    }
    return message;
}

} // namespace qorn
