#pragma once
// Loudness and placement of a sound: volume 0..1, panning -1 (full left) to 1 (full right).

namespace rt {

struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

} // namespace rt
