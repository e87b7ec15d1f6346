// Cutting up texts, for the font reader and the text controls.
#pragma once

#include <algorithm>
#include <bit>
#include <string_view>
#include <vector>

namespace qorn::Nui {

enum class EmptyPieces { Drop, Keep };

// Cuts at each of the separators.
inline std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                           EmptyPieces empty = EmptyPieces::Drop)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyPieces::Keep)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

inline std::string_view Trim(std::string_view text, std::string_view unwanted)
{
    const std::size_t first = text.find_first_not_of(unwanted);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(unwanted) + 1 - first);
}

// Takes the first character off a UTF-8 text that is not empty. A broken sequence counts as one that no font has.
inline char32_t TakeCharacter(std::string_view& text)
{
    constexpr char32_t replacement = 0xFFFD;
    const auto take = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return replacement;

    char32_t character = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacement;
        character = character << 6 | (take() & 0x3F);
    }
    return character;
}

inline int CountCharacters(std::string_view text)
{
    int count = 0;
    for (; !text.empty(); ++count)
        TakeCharacter(text);
    return count;
}

} // namespace qorn::Nui
