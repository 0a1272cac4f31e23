#pragma once

#include <variant>

#include "engine/display/node.h"
#include "engine/display/picture.h"

class QPainterPath;

namespace vl {

struct Gradient {
    enum class Direction { Down, Up, Right, Left };

    Color from;
    Color to;
    Direction direction = Direction::Down;

    bool operator==(const Gradient&) const = default;
};

/// A picture is stretched over the shape's bounds.
using Fill = std::variant<Color, Gradient, Picture>;

/// An outline with a fill and, if wanted, a stroke.
class Shape : public Node {
public:
    const Fill& fill() const { return fill_; }
    void setFill(Fill fill);

    /// The picture that fills the shape; empty with any other fill.
    Picture picture() const;

    /// Multiplies the fill, and stays when the fill is replaced.
    Color tint() const { return tint_; }
    void setTint(Color tint);

    /// The stroke is centred on the outline.
    void setStroke(Color color, double width);

    QString description() const override { return picture().name(); }

protected:
    explicit Shape(Fill fill) : fill_(std::move(fill)) {}

    virtual QPainterPath outline() const = 0;
    void draw(Canvas& canvas) const override;

    /// The tinted colour, when the fill is a colour.
    std::optional<Color> plainColor() const;
    bool hasStroke() const { return strokeWidth_ > 0; }

private:
    Fill fill_;
    Color tint_ = kWhite;
    Color strokeColor_;
    double strokeWidth_ = 0;
};

class Rect : public Shape {
public:
    explicit Rect(QSizeF size, Fill fill = kWhite) : Shape(std::move(fill)), size_(size.expandedTo({0, 0})) {}
    Rect(double width, double height, Fill fill = kWhite) : Rect({width, height}, std::move(fill)) {}

    void setSize(QSizeF size) override;

    /// Clamped to half the shorter side when it is drawn.
    void setCornerRadius(double radius);

    QRectF localBounds() const override { return centred(size_); }
    bool isOpaqueOver(const QRectF& area) const override;

protected:
    QPainterPath outline() const override;
    void draw(Canvas& canvas) const override;

private:
    double drawnRadius() const;

    QSizeF size_;
    double radius_ = 0;
};

class RoundedRect : public Rect {
public:
    RoundedRect(QSizeF size, double radius, Fill fill = kWhite) : Rect(size, std::move(fill)) {
        setCornerRadius(radius);
    }
    RoundedRect(double width, double height, double radius, Fill fill = kWhite)
        : RoundedRect({width, height}, radius, std::move(fill)) {}
};

class Circle : public RoundedRect {
public:
    explicit Circle(double radius, Fill fill = kWhite)
        : RoundedRect(2 * radius, 2 * radius, qInf(), std::move(fill)) {}

    double radius() const { return width() / 2; }
    void setRadius(double radius) { setSize({2 * radius, 2 * radius}); }
};

/// A rectangle filled with a picture; without a size, as large as the picture.
class Image : public Rect {
public:
    explicit Image(const Picture& picture) : Rect(picture.size(), picture) {}
    Image(Picture picture, QSizeF size) : Rect(size, std::move(picture)) {}
    explicit Image(const QString& resource) : Image(Picture::resource(resource)) {}
    Image(const QString& resource, QSizeF size) : Image(Picture::resource(resource), size) {}
    Image(const QString& resource, double width, double height) : Image(resource, {width, height}) {}
    Image(const QString& resource, double side) : Image(resource, {side, side}) {}

    /// Replaces the picture and keeps the size.
    void setPicture(const QString& resource) { setFill(Picture::resource(resource)); }
};

/// A closed shape. Its corners are given relative to its position.
class Polygon : public Shape {
public:
    explicit Polygon(std::vector<QPointF> corners, Fill fill = kWhite);

    void setCorners(std::vector<QPointF> corners);
    QRectF localBounds() const override { return bounds_; }

protected:
    QPainterPath outline() const override;
    bool usesAnchor() const override { return false; }

private:
    std::vector<QPointF> corners_;
    QRectF bounds_;
};

/// An open line through points that are given relative to its position.
class Polyline : public Node {
public:
    Polyline(std::vector<QPointF> points, Color color, double strokeWidth);
    ~Polyline() override;

    const std::vector<QPointF>& points() const { return points_; }
    void setPoints(std::vector<QPointF> points);

    Color color() const { return color_; }
    void setColor(Color color);

    QRectF localBounds() const override { return bounds_; }

protected:
    void draw(Canvas& canvas) const override;
    bool usesAnchor() const override { return false; }

private:
    struct Drawing;

    std::vector<QPointF> points_;
    Color color_;
    double strokeWidth_;
    QRectF bounds_;
    mutable std::unique_ptr<Drawing> drawing_;
};

}  // namespace vl
