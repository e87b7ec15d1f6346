#pragma once

namespace qorn::Toolbox::VelmoraPlatform {

enum class Id {
    UNKNOWN,
    VELMORA_IPHONE,
    VELMORA_ANDROID,
    VELMORA_WP8,
    VELMORA_STANDALONE_OSX,
    VELMORA_STANDALONE_WIN,
    VELMORA_METRO,
};

// The platform whose texts and remote data this build uses.
inline constexpr Id id = Id::VELMORA_ANDROID;

} // namespace qorn::Toolbox::VelmoraPlatform
