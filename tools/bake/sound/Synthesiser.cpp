/*
 * Mixes the voices of a score into one stereo sound. Perform adds the voices one after another at
 * their places in time, and the mix grows as they need. The room comes last, since its echoes must
 * hear the whole mix and the fade must follow the echoes.
 */
#include "bake/sound/Synthesiser.h"

#include "bake/sound/Room.h"

#include <algorithm>
#include <cmath>

namespace qorn::bake {
namespace {

void Lengthen(Stereo& sound, std::size_t frames)
{
    sound.resize(std::max(sound.size(), frames));
}

void AddVoice(Stereo& mix, const Voice& voice, double secondsPerBeat)
{
    // The squares of the two gains add up to twice the level squared wherever the voice stands, so
    // panning keeps its power. In the middle both gains equal the level.
    const auto left = static_cast<float>(voice.level * std::sqrt(1 - voice.pan));
    const auto right = static_cast<float>(voice.level * std::sqrt(1 + voice.pan));
    // Closing rests have no notes to lengthen the mix, so the voice's end does it here.
    Lengthen(mix, Samples(voice.end * secondsPerBeat));
    for (const Note& note : voice.notes) {
        const Mono sound = Play(*voice.instrument, note.pitch, note.length * secondsPerBeat);
        const std::size_t start = Samples(note.start * secondsPerBeat);
        // The release sounds on after the written length and may pass the voice's end.
        Lengthen(mix, start + sound.size());
        for (std::size_t i = 0; i < sound.size(); ++i) {
            mix[start + i].left += left * sound[i];
            mix[start + i].right += right * sound[i];
        }
    }
}

// Takes away whatever is left of the room's echoes.
void FadeOut(Stereo& mix)
{
    const std::size_t length = std::min(Samples(0.25), mix.size() / 4);
    for (std::size_t i = 0; i < length; ++i) {
        const auto gain = static_cast<float>(Ease(static_cast<double>(i) / length));
        // Counts back from the last frame, whose gain is 0.
        Frame& frame = mix[mix.size() - 1 - i];
        frame = {frame.left * gain, frame.right * gain};
    }
}

} // namespace

Stereo Perform(const Score& score)
{
    Stereo mix;
    for (const Voice& voice : score.voices)
        AddVoice(mix, voice, 60 / score.tempo);
    if (score.room > 0) {
        Reverberate(mix, static_cast<float>(score.room));
        FadeOut(mix);
    }
    return mix;
}

} // namespace qorn::bake
