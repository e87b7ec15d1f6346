// Most changes to single bytes only get a table refused. These keep its shape: a number becomes an awkward one, or a
// line is dropped or repeated.
#include <algorithm>
#include <array>
#include <random>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::array awkwardNumbers{"0",     "1",          "-1",          "2",          "13",       "20",   "247",
                                    "361",   "5100",       "65535",       "86400",      "99991231", "1e38", "999999999",
                                    "-1000", "2147483647", "-2147483648", "4294967295", "nan",      ""};

// Replaces the first run of digits at or after `from`, and leaves a text without one as it is. A
// start inside a number changes its tail only: "1234" from 2 with "20" becomes "1220".
void SwapNumber(std::string& text, std::size_t from, const char* number)
{
    const std::size_t start = text.find_first_of("0123456789", from);
    if (start != text.npos)
        text.replace(start, text.find_first_not_of("0123456789", start) - start, number);
}

// The line includes its newline. In "a\nb\n" with `inside` at 1, a newline, the search starts
// there and picks the next line, "b\n". The minimum stops a last line without a newline at the end
// of the text.
void DropOrRepeatLine(std::string& text, std::size_t inside, bool drop)
{
    const std::size_t start = text.rfind('\n', inside) + 1;
    const std::size_t length = std::min(text.find('\n', start), text.size() - 1) + 1 - start;
    if (drop)
        text.erase(start, length);
    else
        text.insert(start, text.substr(start, length));
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    std::mt19937 random(seed);
    // The empty case must be tested first, because the place is taken modulo the size.
    if (size == 0 || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    std::string text(data, size);
    const std::size_t place = random() % size;
    if (random() % 5 == 0)
        DropOrRepeatLine(text, place, random() % 2 == 0);
    else
        SwapNumber(text, place, awkwardNumbers[random() % awkwardNumbers.size()]);
    // A text that has grown is cut to the room in the buffer, and the count copied is the new
    // size.
    return text.copy(data, maxSize);
}
