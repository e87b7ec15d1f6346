// qorn-bake-sound: performs one score into one WAV file.
#include "bake/sound/Synthesiser.h"
#include "bake/sound/Wave.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>

namespace qorn::bake {
namespace {

// The sound is complete in memory before the output is opened, so a score that fails leaves an
// existing WAV file as it was.
void Bake(const std::string& scoreFile, const std::string& waveFile)
{
    std::ifstream text(scoreFile);
    if (!text)
        throw std::runtime_error(scoreFile + ": cannot be read");
    const std::string bytes = EncodeWave(Perform(ReadScore(text, scoreFile)));

    // Text mode would alter line-feed bytes among the samples on Windows.
    std::ofstream wave(waveFile, std::ios::binary);
    // The flush brings out a failed write here, while it can still be reported.
    if (!(wave << bytes << std::flush))
        throw std::runtime_error(waveFile + ": cannot be written");
}

} // namespace
} // namespace qorn::bake

int main(int argc, char** argv)
try {
    std::string scoreFile;
    std::string waveFile;
    CLI::App app("Performs a score into a WAV file.");
    app.add_option("score", scoreFile, "The score to read")->required();
    app.add_option("wave", waveFile, "The file to write")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        qorn::bake::Bake(scoreFile, waveFile);
        return EXIT_SUCCESS;
    } catch (const std::range_error& clipping) {
        // The encoder knows the time of the clipping but not the score's name, so it is added
        // here. Other errors already name their file and go to the outer handler.
        fmt::print(stderr, "{}: {}\n", scoreFile, clipping.what());
        return EXIT_FAILURE;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
