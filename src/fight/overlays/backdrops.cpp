/*
 * Builds two pieces of stage scenery out of images and moves them one step at each Update. The
 * audience lays out rows of fans, each of which draws its picture, height and pace once and then
 * runs by itself. The pier turns its wheel and works out every cart's place afresh from the
 * wheel's angle, so the carts cannot drift away from it.
 */
#include "fight/overlays/backdrops.h"

#include <QtMath>

#include "core/numbers.h"
#include "engine/display/shapes.h"
#include "fight/kit/globals.h"
#include "fight/kit/pictures.h"

namespace vl::fight {
namespace {

struct Range {
    int low, high;

    int draw() const { return fightRng().between(low, high); }
};

/// The fans of the rows further back are drawn closer together and move less.
struct FanSet {
    int number;
    double SPACE_X;
    Range bobSpeedTenths;
    Range bobHalfHeight;
    double jumpSpeed;
    double jumpHeight;
};

constexpr FanSet kFanSets[] = {
    {1, 75, {4, 10}, {5, 10}, 4, 20}, {2, 55, {3, 7}, {3, 6}, 3, 15}, {3, 45, {1, 3}, {2, 4}, 1, 5}};
constexpr int TOTAL_ROW = 5;
constexpr double kRowSpacing = 70;

constexpr int TOTAL_CHAIR = 16;
constexpr double WHEEL_SPEED = 0.1;
constexpr double kWheelRadius = 145;
constexpr QPointF kHub{-220, -260};

Picture sceneryPicture(const QString& name) {
    return gamePicture("GameBG/AnimatedObject/" + name);
}

}  // namespace

class overlay_audience::Fan : public Image {
public:
    Fan(const FanSet& set, int row)
        : Image(
              sceneryPicture(
                  QString("BoxingRingAudiences/fans_row%1_%2").arg(set.number).arg(fightRng().between(1, 7))),
              {85, 197}),
          baseY_(-5 * fightRng().between(0, 4)) {
        setAnchor(anchor::bottom);
        setY(baseY_);
        // Rows further back hold more fans that stay still: the draw falls below 10 in 9 of 100
        // cases for row 1, and below 50 in 49 of 100 for row 5. Their speed_ stays 0, which move()
        // takes as a sign to do nothing.
        if (fightRng().between(1, 100) < 10 * row)
            return;
        isJumping_ = fightRng().chance(0.5);
        speed_ = isJumping_ ? -set.jumpSpeed : -0.1 * set.bobSpeedTenths.draw();
        topY_ = baseY_ - (isJumping_ ? set.jumpHeight : 2 * set.bobHalfHeight.draw());
        framesToWait_ = isJumping_ ? fightRng().between(10, 150) : 0;
    }

    void move() {
        if (speed_ == 0 || --framesToWait_ >= 0)
            return;
        // The clamp makes y meet both ends exactly, which the equality tests below rely on. A
        // front-row jump of 20 at speed 4 takes five frames up and five down.
        setY(std::clamp(y() + speed_, topY_, baseY_));
        framesToWait_ = isJumping_ && y() == baseY_ ? fightRng().between(60, 150) : 0;
        if (y() == topY_ || y() == baseY_)
            speed_ = -speed_;
    }

private:
    double baseY_;
    double topY_ = 0;
    double speed_ = 0;
    bool isJumping_ = false;
    int framesToWait_ = 0;
};

overlay_audience::overlay_audience(Options options) {
    // The back row is added first, so that the nearer rows are drawn over it.
    for (int row = TOTAL_ROW; row >= 1; --row)
        addRow(row, options);
    for (Fan* fan : fans_) {
        if (fightRng().chance(0.5))
            fan->toFront();
    }
}

void overlay_audience::Update() {
    std::ranges::for_each(fans_, &Fan::move);
}

void overlay_audience::addRow(int row, const Options& options) {
    // Integer division gives row 1 the first set, rows 2 and 3 the second, and rows 4 and 5 the
    // third.
    const FanSet& set = kFanSets[row / 2];
    auto& group = add<Group>().atY(options.bottomY - kRowSpacing * (row - 1));
    for (double x = options.leftX; x <= options.rightX; x += set.SPACE_X - 2 * fightRng().between(0, 5))
        fans_.push_back(&group.add<Fan>(set, row).atX(x));
}

overlay_dockAndWheel::overlay_dockAndWheel() {
    for (int i = 1; i <= TOTAL_CHAIR; ++i)
        carts_.push_back(
            &add<Image>(sceneryPicture("Pier/FerrisCart" + QString::number(i % 2 + 1)), QSizeF(31, 36)));
    wheel_ =
        &add<Image>(sceneryPicture("Pier/SantaMonicaFerrisWheel"), 2 * QSizeF(kWheelRadius, kWheelRadius))
             .at(kHub);
    add<Image>(sceneryPicture("Pier/SantaMonicaDock"), QSizeF(657, 243)).anchored(anchor::bottomRight);
    placeCarts();
}

void overlay_dockAndWheel::Update() {
    wheel_->setRotation(normalizeAngle(wheel_->rotation() + WHEEL_SPEED));
    placeCarts();
}

// The carts are no children of the wheel, so that they hang upright.
void overlay_dockAndWheel::placeCarts() {
    for (int i = 0; i < TOTAL_CHAIR; ++i) {
        // The carts are 22.5 degrees apart. With the wheel at 0, cart 4 is at 90 degrees and so
        // 155 below the hub, as y grows downwards.
        const double angle = qDegreesToRadians(wheel_->rotation() + i * 360.0 / TOTAL_CHAIR);
        carts_[i]->setPosition(
            kHub + QPointF((kWheelRadius - 5) * std::cos(angle), kWheelRadius * std::sin(angle) + 10));
    }
}

}  // namespace vl::fight
