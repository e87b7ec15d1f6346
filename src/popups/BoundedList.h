// A short list that never allocates and never overflows: the popup queue, the banner's queue and the page stack.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>

namespace qorn {

template <typename T, std::size_t Capacity>
class BoundedList {
public:
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    bool full() const { return count == Capacity; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.begin() + count; }

    const T& back() const
    {
        assert(!empty());
        return items[count - 1];
    }

    // False, and nothing changes, when the list is full.
    bool Push(T item)
    {
        if (full())
            return false;
        items[count++] = std::move(item);
        return true;
    }

    T Take(std::size_t index)
    {
        assert(index < count);
        T item = std::move(items[index]);
        std::shift_left(items.begin() + index, items.begin() + count--, 1);
        return item;
    }

    void Pop() { count -= empty() ? 0 : 1; }
    void Clear() { count = 0; }

private:
    std::array<T, Capacity> items{};
    std::size_t count = 0;
};

} // namespace qorn
