/*
 * Loads a library through SDL and looks up functions in it, turning a null from either call into
 * an exception, so callers never receive a null pointer.
 */
#include "platform/desktop/SharedLibrary.h"

#include <SDL.h>
#include <fmt/core.h>

namespace qorn {

SharedLibrary::SharedLibrary(const char* file) : file(file), handle(SDL_LoadObject(file))
{
    if (!handle)
        throw std::runtime_error(fmt::format("{} cannot be loaded: {}", file, SDL_GetError()));
}

void* SharedLibrary::Address(const char* name) const
{
    void* address = SDL_LoadFunction(handle, name);
    if (!address)
        throw std::runtime_error(fmt::format("{} lacks {}", file, name));
    return address;
}

} // namespace qorn
