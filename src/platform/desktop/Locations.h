// Where the game's files are on a desktop. Both throw std::runtime_error with a sentence for the player.
#pragma once

#include <filesystem>

namespace qorn {

// "qorn" in the user's XDG data folder. It need not exist yet.
std::filesystem::path DefaultDataFolder();

// Beside the program, as it is built, or in ../share/qorn, as it is installed.
std::filesystem::path FindResourceFolder();

} // namespace qorn
