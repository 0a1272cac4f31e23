#pragma once

#include <vector>

#include "bake/recipe.h"

namespace vl::bake {

inline constexpr int kSampleRate = 44100;

/// Mono sound, full scale being 1.
using Samples = std::vector<float>;

/// Mixes the layers that are the parts of a sound's recipe and brings the mix to the common loudness.
/// The recipe's own options are echo=SECONDS and level=FACTOR (on that loudness).
///
/// A layer starts with its source: sine, square, brass, bell, noise, voice, or say "WORDS". Its options:
///
///   pitch=HZ,...     glides through these; for noise the middle of its band, whose narrowness is q=
///   vowel=HZ,HZ      the two formants of a voice
///   speaker= tone= pace=   eSpeak's voice, pitch (0 to 99) and words a minute
///   at= length= attack=    seconds; fall= is the power of the fade (0 holds, 3 is a thud)
///   gain= drive=     loudness against the other layers; distortion
///   vibrato=HZ,DEPTH
///   notes=SEMITONES,...  or times=N   plays the layer repeatedly, every= seconds apart
///   scatter=0..1     makes the pitch and time of each repeat stray; fade= multiplies the gain each time
Samples synthesise(const Recipe& sound);

}  // namespace vl::bake
