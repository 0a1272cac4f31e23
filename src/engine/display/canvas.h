#pragma once

#include <QPainter>

#include <cmath>

#include "engine/base/color.h"

namespace vl {

enum class Edges { Smooth, Hard };

/// The painter and what a node inherits from its ancestors. Only the engine includes this.
struct Canvas {
    /// Touch covers lie at alpha 0.01, which nobody can see: what is fainter than this is not painted.
    static constexpr double kFaintest = 0.011;
    /// How far strokes and tall glyphs may reach beyond a node's bounds, in its own units.
    static constexpr double kOverhang = 12;

    /// Clips the canvas to a box in the node's coordinates for as long as it lives.
    class Clip {
    public:
        Clip(Canvas& canvas, const QRectF& box) : painter_(canvas.painter) {
            canvas.clip &= canvas.transform.mapRect(box);
            painter_.save();
            canvas.begin(Edges::Hard).setClipRect(box, Qt::IntersectClip);
        }
        ~Clip() { painter_.restore(); }

    private:
        QPainter& painter_;
    };

    /// The painter, set up for drawing in the node's coordinates.
    QPainter& begin(Edges edges) const {
        painter.setTransform(transform);
        painter.setOpacity(opacity);
        painter.setRenderHint(QPainter::Antialiasing, edges == Edges::Smooth);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(additive ? QPainter::CompositionMode_Plus
                                            : QPainter::CompositionMode_SourceOver);
        return painter;
    }

    double pixelsPerUnit() const {
        return std::max(std::hypot(transform.m11(), transform.m12()),
                        std::hypot(transform.m21(), transform.m22()));
    }

    QPainter& painter;
    QTransform transform;  // From the node's coordinates to device pixels.
    QRectF clip;           // In device pixels.
    double opacity = 1;
    bool additive = false;
};

inline QColor toQColor(Color color) {
    const auto channel = [](double value) { return value > 0 ? int(std::min(value, 1.0) * 255 + 0.5) : 0; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace vl
