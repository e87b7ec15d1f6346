#include "support/StringHelper.h"

namespace qorn {

fmt::memory_buffer& Toolbox::StringHelper::Builder()
{
    static fmt::memory_buffer shared;
    return shared;
}

void Toolbox::StringHelper::Clear()
{
    Builder().clear();
}

std::string Toolbox::StringHelper::RemoveCharacters(std::string_view src, std::string_view chars)
{
    const std::u32string unwanted = DecodeUtf8(chars);
    std::string kept;
    while (!src.empty()) {
        const std::string_view before = src;
        if (unwanted.find(TakeCodePoint(src)) == unwanted.npos)
            kept += before.substr(0, before.size() - src.size());
    }
    return kept;
}

std::string Toolbox::NumberHelper::Format(int number)
{
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    for (auto gap = std::ssize(text) - 3; gap > firstDigit; gap -= 3)
        text.insert(text.begin() + gap, ',');
    return text;
}

std::vector<std::string> StringExtensions::Substrings(std::string_view s, const std::vector<std::size_t>& cuts)
{
    if (cuts.empty())
        throw std::invalid_argument("Integer arguments expected");

    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (const std::size_t cut : cuts) {
        if (cut < start || cut > s.size())
            throw std::out_of_range(fmt::format("Cannot cut at {}", cut));
        pieces.emplace_back(s.substr(start, cut - start));
        start = cut;
    }
    pieces.emplace_back(s.substr(start));
    return pieces;
}

} // namespace qorn
