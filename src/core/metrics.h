#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QString>

#include "engine/base/color.h"
#include "engine/base/current.h"
#include "engine/base/owner.h"

namespace vl {

/// The screen's measures in content units, and the kit's default looks. Needs `setup()`.
class QV_Defaults : public Current<QV_Defaults> {
public:
    QV_Defaults(const QRectF& visible, const QMarginsF& insets, QString platformName);

    /// Takes the measures of a changed screen, and tells the listeners when its visible area is another.
    void recompute(const QRectF& visible, const QMarginsF& insets);

    QPointF centre() const { return {ScreenCenterX, ScreenCenterY}; }
    QSizeF screenSize() const { return {ScreenWidth, ScreenHeight}; }
    QRectF screenRect() const { return {ScreenLeftX, ScreenTopY, ScreenWidth, ScreenHeight}; }

    /// A font size or margin, grown with the screen and rounded down.
    double standardizeSize(double size) const;

    double fullScreenXScale() const;
    double fullScreenYScale() const;

    /// A size that shrinks on a small screen, but never grows and never becomes 0.
    double deviceSize(double size) const;

    /// Gives the centre from before the change.
    Signal<QPointF> resized;

    double ScreenWidth = 0, ScreenHeight = 0;
    double ScreenLeftX = 0, ScreenTopY = 0, ScreenRightX = 0, ScreenBottomY = 0;
    double ScreenCenterX = 0, ScreenCenterY = 0;
    double safeLeft = 0, safeTop = 0, safeWidth = 0, safeHeight = 0;
    /// Measured from the content's centre, not from `safeLeft` and `safeTop`.
    double safeRight = 0, safeBottom = 0;
    double topInset = 0, leftInset = 0, bottomInset = 0, rightInset = 0;
    double standardXScale = 1, standardYScale = 1;
    QString orientation;

    const QString DEVICE_TYPE;

    // The colours of scheme 1, whichever is in force. What must follow the scheme reads `setup()`.
    const Color COLOR_BACKGROUND, COLOR_BACKGROUND_SECONDARY;
    const Color COLOR_PRIMARY, COLOR_SECONDARY, COLOR_ACCENT, COLOR_TEXT;

    // The kit's own, unless the settings name others.
    const QString FONT, FONT_LIGHT, FONT_BOLD, FONT_TITLE, FONT_SUBTITLE;
};

inline QV_Defaults& metrics() {
    return QV_Defaults::current();
}

}  // namespace vl
