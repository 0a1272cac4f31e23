#pragma once

#include <QRectF>

namespace vl {

class Random;

/// The path of the share card, a tick at a time: it blows in from the left in wobbling hops, grows and rests
/// right of the middle for ten seconds, and leaves over the right edge. It rests where the whole card, grown
/// and tilted, lies on the screen.
class ShareDrift {
public:
    static constexpr double kTickMs = 1000.0 / 30;

    /// `cardWidth` is the width of the square card at scale 1.
    ShareDrift(const QRectF& screen, double cardWidth, Random& random);

    void tick();

    QPointF position() const { return position_; }
    double rotation() const { return rotation_; }
    double scale() const { return scale_; }
    bool isResting() const { return isResting_; }
    bool hasLeft() const { return hasLeft_; }

    /// The scale that the card has grown to once it rests.
    static double restingScale();

    /// Where the card's centre may rest for the whole card, grown and tilted as far as it turns at rest, to
    /// lie on the screen. Only the centre when the card is too large for that.
    static QRectF restingArea(const QRectF& screen, double cardWidth);

private:
    static constexpr double kStartingScale = 0.3;

    void move();
    void rest();
    void drawTarget();

    Random& random_;
    QRectF restingArea_;
    QPointF position_;
    QPointF target_;
    double turnStep_;
    double speed_;
    double stopLine_;
    double exitLine_;
    double rotation_ = 0;
    double scale_ = kStartingScale;
    int restTicks_ = 300;
    bool isResting_ = false;
    bool hasLeft_ = false;
};

}  // namespace vl
