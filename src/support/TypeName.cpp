/*
 * Demangles a type's name and cuts the leading namespace off it.
 */
#include "support/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace qorn {

std::string TypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence std::free. It gives null on failure, and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    constexpr std::string_view ours = "qorn::";
    const std::string_view name = readable ? readable.get() : type.name();
    return std::string(name.starts_with(ours) ? name.substr(ours.size()) : name);
}

} // namespace qorn
