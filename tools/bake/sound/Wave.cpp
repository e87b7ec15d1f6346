/*
 * Encodes a stereo sound as the bytes of a WAV file. EncodeWave writes the header, whose sizes
 * follow from the number of frames, and then the samples, left before right in each frame. Append
 * gives every number its byte order.
 */
#include "bake/sound/Wave.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace qorn::bake {
namespace {

constexpr int channels = 2;
constexpr int bitsPerSample = 16;
constexpr int bytesPerFrame = channels * bitsPerSample / 8;

// Writes the lowest byte first, as the format demands, whatever the byte order of the machine. The
// number of bytes comes from the type, so callers name it explicitly.
template <typename Integer>
void Append(std::string& bytes, Integer value)
{
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

std::string Header(std::size_t frames)
{
    // The bytes between the size field and the samples: 4 for WAVE, 8 + 16 for the format chunk
    // and 8 for the head of the data chunk.
    constexpr int headerAfterSize = 36;
    constexpr int formatSize = 16;
    constexpr int linearPcm = 1;

    std::string bytes = "RIFF";
    Append<std::uint32_t>(bytes, headerAfterSize + frames * bytesPerFrame);
    bytes += "WAVEfmt ";
    Append<std::uint32_t>(bytes, formatSize);
    Append<std::uint16_t>(bytes, linearPcm);
    Append<std::uint16_t>(bytes, channels);
    Append<std::uint32_t>(bytes, sampleRate);
    Append<std::uint32_t>(bytes, sampleRate * bytesPerFrame);
    Append<std::uint16_t>(bytes, bytesPerFrame);
    Append<std::uint16_t>(bytes, bitsPerSample);
    bytes += "data";
    Append<std::uint32_t>(bytes, frames * bytesPerFrame);
    return bytes;
}

} // namespace

std::string EncodeWave(const Stereo& sound)
{
    std::string bytes = Header(sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        for (const float sample : {sound[i].left, sound[i].right}) {
            // Negated so that NaN is refused as well.
            if (!(std::abs(sample) < 1))
                throw std::range_error(fmt::format("the sound clips at {:.3f} s", static_cast<double>(i) / sampleRate));
            Append<std::int16_t>(bytes, std::lround(sample * INT16_MAX));
        }
    }
    return bytes;
}

} // namespace qorn::bake
