#include "fight/overlays/overlay_ambient.h"

#include "core/numbers.h"
#include "engine/base/loop.h"
#include "engine/display/shapes.h"
#include "fight/kit/pictures.h"
#include "fight/kit/utils.h"

namespace vl::fight {
namespace {

/// Degrees that a leaf swings to either side.
constexpr double kSwing = 20;
constexpr double kCanGravity = 3;

Picture pictureOf(overlay_ambient::Type type) {
    const QString folder = "GameBG/AnimatedObject/";
    if (type == overlay_ambient::Type::leaf)
        return gamePicture(folder + (rng().chance(0.5) ? "cameo2" : "cameo3"));
    return gamePicture(folder + (type == overlay_ambient::Type::coke ? "Objects_CokeCan" : "cameo1"));
}

}  // namespace

/// A leaf or newspaper, which the wind carries from wall to wall, from one point to the next.
class overlay_ambient::Drifter : public Image {
public:
    Drifter(Type type, const Options& street, const DriftParams& params)
        : Image(pictureOf(type)),
          way_(ahead(params.direction)),
          endX_(way_ > 0 ? street.rightWall : street.leftWall),
          baseRotation_(type == Type::leaf ? rng().between(0, 359) : 0),
          spin_(rng().between(2, 4)),
          speed_(params.speedX.value_or(rng().between(15, 20))) {
        const double wallBehind = way_ > 0 ? street.leftWall : street.rightWall;
        const QPointF start{wallBehind - way_ * 30 * rng().between(0, 10), 10.0 * eitherWay(0, 20)};
        target_ = start + QPointF(way_ * 100, 100);
        setPosition({start.x(), params.y.value_or(start.y())});
        setRotation(baseRotation_);
        setScale(SKELETON_SCALE);
    }

    void drift() {
        if (const double distance = getDistance(position(), target_); distance > 0)
            setPosition(position() + (target_ - position()) * speed_ / distance);
        if (std::abs(target_.x() - x()) <= speed_)
            target_ = position() + QPointF{way_ * rng().between(200, 400), double(eitherWay(20, 50))};
        setRotation(rotation() + spin_);
        if (std::abs(rotation() - baseRotation_) > kSwing)
            spin_ = -spin_;
        if ((x() - endX_) * way_ > 0)
            clean();
    }

private:
    double way_;
    double endX_;
    double baseRotation_;
    double spin_;
    double speed_;
    QPointF target_;
};

class overlay_ambient::Can : public Image {
public:
    explicit Can(double streetY) : Image(pictureOf(Type::coke)), baseY_(streetY - rng().between(40, 90)) {
        setPosition({100.0 * randomSign(), baseY_});
        setScale(SKELETON_SCALE);
    }

    void startHop() {
        speed_ = {double(eitherWay(0, 2)), -double(rng().between(15, 25))};
        landingsLeft_ = 2;
    }

    void hop() {
        if (landingsLeft_ == 0)
            return;
        if (y() + speed_.y() < baseY_) {
            setPosition(position() + speed_);
            speed_.ry() += kCanGravity;
            return;
        }
        setY(baseY_);
        speed_ = {speed_.x() / 2, -5};
        --landingsLeft_;
    }

private:
    double baseY_;
    QPointF speed_;
    int landingsLeft_ = 0;
};

void overlay_ambient::Create(Group& layer, Type type, const DriftParams& params) {
    if (type == Type::coke)
        cans_.add(layer.add<Can>(options_.streetY));
    else
        drifters_.add(layer.add<Drifter>(type, options_, params));
}

void overlay_ambient::Update() {
    cans_.forEach(&Can::hop);
    drifters_.forEach(&Drifter::drift);
}

void overlay_ambient::ShakeHappen() {
    cans_.forEach(&Can::startHop);
}

void overlay_ambient::RemoveAll() {
    drifters_.clear();
    cans_.clear();
}

}  // namespace vl::fight
