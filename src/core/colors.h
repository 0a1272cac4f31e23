#pragma once

#include <initializer_list>

#include "engine/base/color.h"

namespace vl {

/// A colour from one to four components, each of which is taken as 0 to 255 when it is above 1. With fewer
/// than three, the first is the grey level and the alpha as well.
Color getColor(std::initializer_list<double> components);

/// A tenth darker, or lighter, in each channel.
Color darkenColor(Color color);
Color lightenColor(Color color);

struct ShiftedColor {
    Color color;
    /// How far the three channels moved in all: less than three tenths where one met its limit.
    double change = 0;
};

/// The same two, with how much they changed the colour.
ShiftedColor darkened(Color color);
ShiftedColor lightened(Color color);

/// The lighter or the darker colour, whichever differs more; the lighter one when they differ alike.
Color highlightColor(Color color);

/// A colour between the two, always opaque.
Color colorLerp(Color start, Color end, double amount);

}  // namespace vl
