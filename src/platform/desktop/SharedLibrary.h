// A library that the game links only when it first needs it. The sound mixer, the picture codecs and libcurl bring
// dozens of libraries along, whose loading took a fifth of the time to the first frame.
#pragma once

#include <stdexcept>
#include <string>

namespace qorn {

class SharedLibrary {
public:
    // Throws std::runtime_error, naming the file, when it cannot be loaded. The library stays loaded until the
    // process ends, since exit handlers of its own may still run then.
    explicit SharedLibrary(const char* file);

    // Throws when the library lacks it.
    template <typename Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(Address(name)); // NOLINT: the one way from a symbol to a function
    }

private:
    void* Address(const char* name) const;

    std::string file;
    void* handle;
};

} // namespace qorn

// A member that holds the function of that name, found in that library: `QORN_FIND(library, Mix_LoadWAV);`.
#define QORN_FIND(library, function) decltype(&::function) function = (library).Find<decltype(::function)>(#function)
