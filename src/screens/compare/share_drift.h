#pragma once

#include <QRectF>

namespace vl {

class Random;

/// The path of the share card, a tick at a time: it blows in from the left in wobbling hops, grows and rests
/// right of the middle for ten seconds, and leaves over the right edge.
class ShareDrift {
public:
    static constexpr double kTickMs = 1000.0 / 30;

    /// `cardWidth` is the card's width at scale 1.
    ShareDrift(const QRectF& screen, double cardWidth, Random& random);

    void tick();

    QPointF position() const { return position_; }
    double rotation() const { return rotation_; }
    double scale() const { return scale_; }
    bool isResting() const { return isResting_; }
    bool hasLeft() const { return hasLeft_; }

private:
    void move();
    void rest();

    Random& random_;
    QPointF position_;
    QPointF target_;
    double turnStep_;
    double speed_;
    double stopLine_;
    double exitLine_;
    double rotation_ = 0;
    double scale_ = 0.3;
    int restTicks_ = 300;
    bool isResting_ = false;
    bool hasLeft_ = false;
};

}  // namespace vl
