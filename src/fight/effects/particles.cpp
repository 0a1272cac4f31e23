/*
 * Moves loose pieces by hand, one step per frame, and creates them for hits, broken objects and
 * confetti. The `FightEffects` methods put pieces into a layer and into their lists, and
 * `FightEffects::Update` then drives them until they remove themselves.
 */
#include "fight/effects/particles.h"

#include "core/metrics.h"
#include "core/numbers.h"
#include "engine/base/loop.h"
#include "fight/effects/fight_effect.h"
#include "fight/kit/globals.h"
#include "fight/kit/sheets.h"
#include "fight/kit/utils.h"

namespace vl::fight {
namespace {

constexpr int MAX_CONFETTI_IN_SCREEN = 200;
constexpr int kConfettiPerBurst = 60;
constexpr double kBurstGravity = 1;
constexpr double kScreenMargin = 20;
constexpr Color kSpitColor{0.9, 0.85, 0.9};

void launchSpit(Flying& burst) {
    burst.launch(burst.add<Circle>(2, kSpitColor),
                 {double(eitherWay(0, 3)), -double(fightRng().between(7, 15))});
}

// The scale runs from 0.4 to 1, so a side of 30 gives fragments of 12 to 30. Speed and spin share
// the sign of the direction.
void launchFragment(Flying& burst, Fill fill, double side, Facing direction) {
    auto& fragment = burst.add<Rect>(side, side, std::move(fill));
    fragment.scaled(fightRng().between(4, 10) / 10.0).rotated(fightRng().between(1, 360));
    const QPointF speed{fightRng().between(5, 15) * ahead(direction), -double(fightRng().between(5, 13))};
    burst.launch(fragment, speed, fightRng().between(10, 20) * ahead(direction));
}

}  // namespace

bool isOutOfSight(const Node& piece, double farthestSeen) {
    // The group is only ever moved in its layer, never scaled or turned.
    const QRectF box = piece.bounds().translated(piece.parent()->position());
    return box.left() > farthestSeen || box.right() < -farthestSeen ||
           piece.localToContent({}).y() > metrics().ScreenBottomY + kScreenMargin;
}

// Position changes before gravity acts, so a piece sent up at 13 climbs 13 + 12 + ... + 1 = 91
// under a gravity of 1.
void Flying::Update() {
    for (Piece& piece : pieces_) {
        piece.node->setPosition(piece.node->position() + piece.speed);
        piece.speed.ry() += gravity_;
        piece.node->setRotation(normalizeAngle(piece.node->rotation() + piece.spin));
        if (isOut_(*piece.node))
            piece.node->clean();
    }
    // Ended pieces leave the list in the same frame, so no later step moves them. A group that got
    // no pieces is removed at its first update.
    std::erase_if(pieces_, [](const Piece& piece) { return piece.node->hasEnded(); });
    if (pieces_.empty())
        clean();
}

Confetti::Confetti()
    : Image(sheet(kEffectData).frame("fx_convetti" + QString::number(fightRng().between(1, 5)))),
      speed_{double(eitherWay(3, 30)), double(eitherWay(2, 25))},
      brake_(-sign(speed_.x()) * fightRng().between(11, 16) / 10.0),
      gravity_(fightRng().between(12, 14) / 10.0),
      drift_(eitherWay(2, 5)),
      spin_(3 * eitherWay(1, 3)),
      framesToFade_(fightRng().between(10, 30)) {
    setSize({double(fightRng().between(5, 20)), double(fightRng().between(5, 20))});
    setRotation(10 * fightRng().between(0, 36));
}

void Confetti::Update() {
    setPosition(position() + speed_);
    speed_ += {brake_, gravity_};
    // The brake has done its work once the speed is zero or has turned: 10 with a brake of -1.5
    // gives -0.5 after seven frames. From then on the drift replaces it.
    if (brake_ != 0 && speed_.x() * brake_ >= 0) {
        brake_ = 0;
        speed_.setX(drift_);
    }
    setRotation(normalizeAngle(rotation() + spin_));
    // After the countdown alpha falls from 0.99 by 0.1 a frame to 0.09 in nine frames, and the
    // tenth removes the scrap. Starting just below 1 keeps rounding away from the 0.1 limit.
    if (--framesToFade_ == 0)
        setAlpha(0.99);
    else if (framesToFade_ < 0 && alpha() > 0.1)
        setAlpha(alpha() - 0.1);
    else if (framesToFade_ < 0)
        clean();
}

void FightEffects::ShowParticleEffect(Group& layer, const ParticleBurst& burst) {
    Flying& group = bursts_.add(layer.add<Flying>(kBurstGravity, outOfSight()).at(burst.point));
    for (int left = burst.particleCount ? *burst.particleCount : fightRng().between(10, 15); left > 0;
         --left) {
        if (burst.type == ParticleBurst::Type::spit)
            launchSpit(group);
        else
            launchFragment(group, kRed, 15, burst.direction);
    }
}

void FightEffects::ShowBreakingObject(Group& layer, QPointF point, const QString& image, Facing direction,
                                      std::optional<int> count) {
    Flying& group = bursts_.add(layer.add<Flying>(kBurstGravity, outOfSight()).at(point));
    for (int left = count ? *count : fightRng().between(15, 25); left > 0; --left)
        launchFragment(group, Picture::resource(image), 30, direction);
}

void FightEffects::CreateConfettiHitEffect(Group& layer, QPointF point, Cheer cheer) {
    // With 180 scraps in the list only 20 are added; at 200 there are none, and no cheer either.
    const int count = std::min(kConfettiPerBurst, MAX_CONFETTI_IN_SCREEN - confetti_.size());
    if (count > 0 && (cheer == Cheer::Always || fightRng().chance(0.5)))
        NG().audio.playSFX(SFX_Get_Party_Cheering_Random());
    for (int i = 0; i < count; ++i)
        confetti_.add(layer.add<Confetti>().at(point + 4 * scatter(0, 10)));
}

}  // namespace vl::fight
