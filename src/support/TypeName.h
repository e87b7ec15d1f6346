#pragma once

#include <string>
#include <typeinfo>

namespace qorn {

// As the source writes it, less the game's own namespace: "Common::Modules::SuperSave".
std::string TypeName(const std::type_info& type);

} // namespace qorn
