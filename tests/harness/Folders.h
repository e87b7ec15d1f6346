/*
 * Tells tests where the sources and the built resources are.
 */
#pragma once

#include "platform/TemporaryFolder.h"

namespace qorn {

std::filesystem::path SourceFolder();
std::filesystem::path BuiltResourceFolder();

} // namespace qorn
