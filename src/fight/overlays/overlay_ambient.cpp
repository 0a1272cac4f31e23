/*
 * Moves a street's loose props frame by frame, in two lists with different lives: a can stays on
 * the stage and hops only after ShakeHappen, while a leaf or newspaper crosses the view once and
 * then removes itself. Create puts each prop into the caller's layer and into its list. The props
 * hold a reference to the overlay's random_, so they must not outlive the overlay.
 */
#include "fight/overlays/overlay_ambient.h"

#include <cmath>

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

Picture pictureOf(overlay_ambient::Type type, Random& random) {
    const QString folder = "GameBG/AnimatedObject/";
    if (type == overlay_ambient::Type::leaf)
        return gamePicture(folder + (random.chance(0.5) ? "cameo2" : "cameo3"));
    return gamePicture(folder + (type == overlay_ambient::Type::coke ? "Objects_CokeCan" : "cameo1"));
}

}  // namespace

/// A leaf or newspaper, which the wind carries across the stage, from one point to the next.
///
/// It sets off and is removed beyond the farthest the view reaches, by as much as it reaches from its middle
/// at any turn: the walls lie well inside the widest view, where it would be seen to appear and vanish.
class overlay_ambient::Drifter : public Image {
public:
    Drifter(Type type, const Options& street, const DriftParams& params, Random& random)
        : Image(pictureOf(type, random)),
          random_(random),
          way_(ahead(params.direction)),
          reach_(std::hypot(width(), height()) / 2 * SKELETON_SCALE),
          endX_((way_ > 0 ? street.rightEdge : street.leftEdge) + way_ * reach_),
          baseRotation_(type == Type::leaf ? random.between(0, 359) : 0),
          spin_(random.between(2, 4)),
          speed_(params.speedX.value_or(random.between(15, 20))) {
        const double edgeBehind = (way_ > 0 ? street.leftEdge : street.rightEdge) - way_ * reach_;
        // The start lies up to 300 further out, in steps of 30, so props made together need not
        // enter together.
        const QPointF start{edgeBehind - way_ * 30 * random.between(0, 10), 10.0 * eitherWay(0, 20, random)};
        target_ = start + QPointF(way_ * 100, 100);
        setPosition({start.x(), params.y.value_or(start.y())});
        setRotation(baseRotation_);
        setScale(SKELETON_SCALE);
    }

    void drift() {
        if (const double distance = getDistance(position(), target_); distance > 0)
            setPosition(position() + (target_ - position()) * speed_ / distance);
        // A step covers at most speed_ in x, so the prop cannot skip this window. The next target
        // lies 200 to 400 further ahead.
        if (std::abs(target_.x() - x()) <= speed_)
            target_ =
                position() + QPointF{way_ * random_.between(200, 400), double(eitherWay(20, 50, random_))};
        setRotation(rotation() + spin_);
        // The step back always returns within the limit, so the spin does not flip again at once:
        // at a spin of 3 it turns round at 21 and is at 18 a frame later.
        if (std::abs(rotation() - baseRotation_) > kSwing)
            spin_ = -spin_;
        if ((x() - endX_) * way_ > 0)
            clean();
    }

private:
    Random& random_;
    double way_;
    double reach_;
    double endX_;
    double baseRotation_;
    double spin_;
    double speed_;
    QPointF target_;
};

class overlay_ambient::Can : public Image {
public:
    Can(double streetY, Random& random)
        : Image(pictureOf(Type::coke, random)), random_(random), baseY_(streetY - random.between(40, 90)) {
        setPosition({100.0 * randomSign(random), baseY_});
        setScale(SKELETON_SCALE);
    }

    // A shake in mid-hop launches the can again from its current height, with both landings
    // restored.
    void startHop() {
        speed_ = {double(eitherWay(0, 2, random_)), -double(random_.between(15, 25))};
        landingsLeft_ = 2;
    }

    // Launched at -15, the can rises 45 and lands on the 11th call. It then bounces at -5, rises
    // 7, and comes to rest with its second landing, five calls later.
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
    Random& random_;
    double baseY_;
    QPointF speed_;
    int landingsLeft_ = 0;
};

void overlay_ambient::Create(Group& layer, Type type, const DriftParams& params) {
    if (type == Type::coke)
        cans_.add(layer.add<Can>(options_.streetY, random_));
    else
        drifters_.add(layer.add<Drifter>(type, options_, params, random_));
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
