#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainterPath>

#include <optional>

#include "bake/fighters/source_text.h"

namespace vl::bake {

/// How one fighter wears a drawing.
struct Fit {
    QHash<QString, QString> colors;
    double width = 1;
    double length = 1;
    bool isFar = false;  ///< On the side away from the viewer, and so a little darker.
};

/// A body part, garment or weapon in the fighters' style: flat colours, a band of shade, a bold outline.
/// It is written facing right with y up, around its joint, and painted facing left like the fighters.
class Drawing {
public:
    Drawing(const Section& lines, Fit fit);

    /// What the picture covers, in the coordinates of the source, with a clear margin.
    QRectF bounds() const;

    /// The picture, at `scale` content units for each unit of the source.
    QImage paint(double scale) const;

private:
    struct Mark {
        QPainterPath path;
        QColor color;
        bool isInked = false;
    };
    struct Shape {
        QPainterPath path;
        QColor color;
        bool isOpenAtJoint =
            false;  ///< No outline above the joint, so that it flows out of the part it hangs on.
        std::vector<Mark> marks;
    };

    void read(const QStringList& line);
    QColor color(const QString& word) const;
    QPainterPath path(const QStringList& words, bool isClosed) const;
    QPainterPath limb(const QStringList& words) const;
    void paintShape(QPainter& painter, const Shape& shape) const;
    void paintEmoji(QPainter& painter) const;

    Fit fit_;
    std::vector<Shape> shapes_;
    std::optional<QRectF> frame_;
    QString emoji_;
    QRectF emojiBox_;
};

}  // namespace vl::bake
