// The command line, which the game and the script driver share.
#pragma once

#include "platform/Geometry.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

namespace qorn {

struct Options {
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> settingsFile;
    std::optional<PixelSize> size;
    bool developer = false;
    std::string script; // the driver's alone
    bool rest = false;  // likewise
};

enum class Program { Game, Driver };

// Gives the status to exit with instead, when it has printed the help or what is wrong.
std::variant<Options, int> ParseOptions(Program program, int argc, const char* const* argv);

// "600x900". Nothing for a size that no window could have.
std::optional<PixelSize> ParseSize(std::string_view text);

} // namespace qorn
