#include "fight/match/arena.h"

#include "core/metrics.h"
#include "engine/base/loop.h"
#include "engine/display/shapes.h"
#include "fight/kit/globals.h"
#include "fight/kit/utils.h"
#include "fight/overlays/backdrops.h"
#include "platform/device.h"

namespace vl::fight {
namespace {

constexpr double yadjustment = 120;

/// The fight layer is this much larger than the area, so that the camera has room to zoom out.
constexpr double kOverscan = 1.5;

// One gust in so many frames.
constexpr int kLeafOdds = 140;
constexpr int kNewspaperOdds = 250;

}  // namespace

Arena::Arena(Group& parent, QSizeF area, const StageSpec& stage)
    : stage_(stage),
      background_(parent.add<Container>(area).anchored(anchor::bottom).hidden()),
      fightLayer_(parent.add<Container>(area * kOverscan).anchored(anchor::bottom)),
      street_(fightLayer_.add<Group>()),
      ambientLayer_(fightLayer_.add<Group>()),
      playerLayer_(fightLayer_.add<Group>()),
      props_({.leftWall = kLeftWall, .rightWall = kRightWall, .streetY = groundY()}),
      camera_(metrics().screenSize(), metrics().ScreenWidth / fightLayer_.width()),
      fightBase_(metrics().ScreenCenterX, metrics().ScreenTopY + area.height() - yadjustment),
      backgroundBase_(fightBase_ + QPointF(0, stage.OFFSET_Y - stage.STREET_HEIGHT / 2)) {
    InitBG();
    addAdverts();
    placeLayers();
}

void Arena::InitBG() {
    const double streetY = fightLayer_.height() / 2;
    NG().STREET_HEIGHT = stage_.STREET_HEIGHT / 2;
    NG().streetY = streetY;
    street_.add<Image>(stage_.streetPicture(), kStreetWidth, stage_.STREET_HEIGHT).bottomAt(streetY);

    const QSizeF screen = metrics().screenSize();
    if (stage_.props == StageSpec::Props::Audience)
        backdrop_ = &background_.add<overlay_audience>({.leftX = -0.6 * screen.width(),
                                                        .rightX = 0.6 * screen.width(),
                                                        .bottomY = streetY - stage_.STREET_HEIGHT + 200});
    else if (stage_.props == StageSpec::Props::DockAndWheel)
        backdrop_ =
            &background_.add<overlay_dockAndWheel>().at(screen.width() / 2 + 90, screen.height() / 2 - 220);
}

void Arena::addAdverts() {
    for (const StageAdvert& advert : NG().ADS) {
        if (advert.Area != stage_.name)
            continue;
        const Picture picture = Picture::fromFile(device().files().path({Folder::Temporary, advert.Image_Name}));
        Group& layer = advert.Group == StageAdvert::Layer::Game ? fightLayer_ : background_;
        layer.add<Image>(picture, QSizeF(advert.Width, advert.Height)).at(advert.X, advert.Y);
    }
}

void Arena::prepare() {
    props_.RemoveAll();
    if (stage_.props == StageSpec::Props::Street && rng().chance(0.5))
        props_.Create(ambientLayer_, overlay_ambient::Type::coke);
    camera_.Reset();
}

void Arena::updateScenery() {
    if (stage_.props == StageSpec::Props::Street) {
        for (int leaves = rng().chance(1.0 / kLeafOdds) ? rng().between(1, 5) : 0; leaves > 0; --leaves)
            props_.Create(ambientLayer_, overlay_ambient::Type::leaf);
        if (rng().chance(1.0 / kNewspaperOdds))
            props_.Create(ambientLayer_, overlay_ambient::Type::newspaper);
    }
    props_.Update();
    updateBackdrop();
}

void Arena::updateBackdrop() {
    if (backdrop_)
        backdrop_->Update();
}

void Arena::updateCamera(QPointF first, QPointF second) {
    camera_.update(first, second);
    placeLayers();
}

void Arena::screen_shake(ScreenShake& shake) {
    if (shake.counter <= 0)
        return;
    const bool isOver = shake.counter == shake.duration;
    shakeOffset_ = isOver ? QPointF() : scatter(shake.min, shake.max);
    shake.counter = isOver ? 0 : shake.counter + 1;
    placeLayers();
}

void Arena::placeLayers() {
    fightLayer_.setScale(camera_.zoom());
    fightLayer_.setPosition(fightBase_ + shakeOffset_);
    background_.setScale(camera_.backgroundZoom());
    background_.setPosition(backgroundBase_ + shakeOffset_ / 3 +
                            QPointF(0, NG().STREET_HEIGHT * (1 - camera_.zoom())));
}

void Arena::raiseFighters() {
    ambientLayer_.toFront();
    playerLayer_.toFront();
}

}  // namespace vl::fight
