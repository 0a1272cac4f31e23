#pragma once

#include "bake/output.h"
#include "bake/synth.h"

namespace vl::bake {

/// An MP3 file that starts with LAME's tag frame, by which players skip the coder's delay and padding.
QByteArray encodeMp3(const Samples& samples);

/// Bakes one MP3 for each recipe (see synth.h) in the tables of `sources`.
void bakeSounds(const QDir& sources, Output& output);

}  // namespace vl::bake
