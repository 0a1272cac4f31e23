#pragma once

#include <QColor>
#include <QImage>

namespace vl::bake {

/// The icon font's glyph of that name ("search", "thumb_up"). A square picture keeps the font's own margins,
/// so that a row of icons shares one optical size; any other is filled by the glyph's ink.
QImage renderIcon(const QString& name, QSizeF size, const QColor& color);

/// A colour emoji, as large as fits.
QImage renderEmoji(const QString& emoji, QSizeF size);

/// The smallest rectangle that holds every pixel that is not clear.
QRect inkBounds(const QImage& image);

}  // namespace vl::bake
