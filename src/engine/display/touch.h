#pragma once

#include <QPointF>
#include <QString>

namespace vl {

enum class Phase { Began, Moved, Ended, Cancelled };

/// One phase of a touch, in content coordinates.
struct Touch {
    Phase phase = Phase::Began;
    QPointF position;
    QPointF start;

    QPointF travel() const { return position - start; }
    bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// A hardware key such as "back". A listener that sets `handled` keeps it from the later ones.
struct Key {
    QString name;
    bool isDown = false;
    bool handled = false;
};

}  // namespace vl
