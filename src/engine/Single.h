// Many classes have one instance at a time, which the rest of the game reaches as `Grid::comp()`.
// The accessor owns nothing: it points at the newest living instance, which belongs to the App like everything else.
#pragma once

#include <cassert>

namespace qorn {

template <typename T>
class Single {
public:
    static T& comp()
    {
        assert(current);
        return *instance();
    }

    // Null while there is none.
    static T* instance() { return static_cast<T*>(current); }

    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;

protected:
    Single() { current = this; }
    ~Single()
    {
        if (current == this)
            current = nullptr;
    }

private:
    static inline Single* current = nullptr;
};

} // namespace qorn
