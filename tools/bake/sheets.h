#pragma once

#include "bake/output.h"
#include "bake/recipe.h"

namespace vl::bake {

/// An atlas and the JSON that says where its frames lie, in content units and in byte order of their names.
struct Sheet {
    QImage atlas;
    QByteArray descriptor;
};

/// Paints, trims and packs the frames of a recipe "ATLAS.png WIDTHxHEIGHT", whose parts are cels (cel.h).
/// Equal pictures share one rectangle. A part "dust_{1..8}" stands for a series of frames, over which the
/// drawing's progress runs from 0 to 1. Besides a cel's options a part takes:
///
///   progress=A,B,...  the progress passes through these values instead
///   trim=no           keeps the whole picture and writes no source fields (also for a whole atlas)
///   crop=X,Y,W,H      keeps this part of the picture instead of the inked one
///   at=X,Y            puts the frame there instead of wherever it fits
Sheet packSheet(const Recipe& recipe, const QDir& sources);

/// Bakes each recipe in the tables of `sources` into an atlas "a/b.png" and its descriptor "a/b.json".
void bakeSheets(const QDir& sources, Output& output);

}  // namespace vl::bake
