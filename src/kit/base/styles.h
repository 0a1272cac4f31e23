#pragma once

#include "engine/display/text.h"

namespace vl {

inline constexpr double kCardRadius = 15;
/// From a card's edge to what is drawn on it.
inline constexpr double kCardPadding = 15;
/// From the screen's edge to a card, and from one card to the next.
inline constexpr double kCardMargin = 20;

/// The width of a card that spans the screen.
double cardWidth();

// Centred, in the scheme's text colour; go on with `.in(color)` and `.aligned(align)`.
TextStyle regular(double size);
TextStyle light(double size);
TextStyle bold(double size);
TextStyle titleFont(double size);
TextStyle subtitleFont(double size);

/// The side at which the user's language begins a line.
Align leading();

/// Hairlines, outlines, empty tracks and quiet fills on a card: its colour, a shade apart in either scheme.
Color hairlineColor();

/// Green for a rise or no change, red for a fall.
Color changeColor(double change);

/// The resource names of the app's own pictures, of the icon pack's and of the kit's.
QString appImage(const QString& fileName);
QString iconImage(const QString& fileName);
QString kitImage(const QString& fileName);

}  // namespace vl
