#pragma once

#include <QImage>

#include "bake/output.h"
#include "bake/recipe.h"

namespace vl::bake {

/// Paints the picture that a recipe "NAME WIDTHxHEIGHT options" describes: a drawing, a word, or a word on a
/// drawing.
///
///   drawing=FILE   an SVG in `sources`, stretched to the picture. In it "{0 40 10}" is a number that passes
///                  through those values as `progress` goes from 0 to 1, and "$key" is the recipe's option.
///   word=TEXT      comic lettering; "|" breaks the line.
///   ink=TOP,BOTTOM the word's colours; outline=COLOUR or "none"; tilt=DEGREES
///   box=X,Y,W,H    where the word goes; the whole picture by default.
QImage paintCel(const Recipe& recipe, const QDir& sources, double progress = 0);

/// Everything that the pictures of `recipe` and of its parts are made from.
QByteArray celSources(const Recipe& recipe, const QDir& sources);

/// Bakes one picture for each recipe in the tables of `sources`.
void bakeLettering(const QDir& sources, Output& output);

}  // namespace vl::bake
