#pragma once

#include "bake/output.h"

namespace vl::bake {

/// Bakes each "a/b.svg" below `sources` into the picture "a/b.png".
void bakeDrawings(const QDir& sources, Output& output);

/// Bakes the rows of every ".txt" table below `sources`. A line "[a/b/]" names the folder of the rows after
/// it,
/// "#" begins a comment, and a row is one of:
///
///     Search.png   64x64   icon    search   #ffffff   (the colour may be left out and is then white)
///     anvil.png    80x80   emoji   🔨
void bakeGlyphs(const QDir& sources, Output& output);

/// Copies each language file into "translations/", after checking that it is JSON.
void bakeTranslations(const QDir& sources, Output& output);

}  // namespace vl::bake
