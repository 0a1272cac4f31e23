#pragma once

#include <QImage>

namespace vl::bake {

/// Throws when the drawing uses something that Qt accepts and then draws wrongly or not at all.
void checkSvg(const QByteArray& svg);

/// Checks the drawing and paints it at the baking density; its width and height are content units.
QImage renderSvg(const QByteArray& svg);

}  // namespace vl::bake
