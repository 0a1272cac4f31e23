#include "fight/match/arena.h"

#include "core/metrics.h"
#include "engine/base/loop.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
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

double smallestZoom(QSizeF area) {
    return metrics().ScreenWidth / (area.width() * kOverscan);
}

/// Half the width of the widest view, in the fight layer.
double widestHalf(QSizeF area) {
    return metrics().ScreenWidth / 2 / smallestZoom(area);
}

/// The fighters may go to within this much of the street's ends, unless the widest view is narrower.
constexpr double kStreetEndRoom = 140;

double rightWallFor(QSizeF area) {
    return std::min(kStreetWidth / 2 - kStreetEndRoom, widestHalf(area) - Arena::kRoomBeyondWalls);
}

/// From the view's anchor to the top of the screen, and as far again as the strongest shake moves it.
double toScreenTop(QSizeF area) {
    return area.height() - yadjustment + Arena::kStrongestShake;
}

/// The whole street, and enough sky to reach the top of the screen while the widest view shakes; where the
/// street's picture reaches higher, all of it.
QSizeF viewSize(QSizeF area, const StageSpec& stage) {
    const double height = std::max(std::ceil(toScreenTop(area) / smallestZoom(area)), stage.STREET_HEIGHT);
    return (area * kOverscan).expandedTo({kStreetWidth, height});
}

/// A body that is flung up may need more than the widest view, on a screen that is broad for its height. The
/// view may then widen as far as it still fills the screen, shaking.
double deepestZoom(QSizeF area, QSizeF view) {
    const double acrossScreen = metrics().ScreenWidth + 2 * Arena::kStrongestShake;
    return std::min(smallestZoom(area),
                    std::max(acrossScreen / view.width(), toScreenTop(area) / view.height()));
}

/// How far the view ever reaches to either side of the middle: at its deepest zoom, while it shakes too.
double farthestSeen(QSizeF area, const StageSpec& stage) {
    const double zoom = deepestZoom(area, viewSize(area, stage));
    return (metrics().ScreenWidth / 2 + Arena::kStrongestShake) / zoom;
}

}  // namespace

Arena::Arena(Group& parent, QSizeF area, const StageSpec& stage)
    : stage_(stage),
      rightWall_(rightWallFor(area)),
      streetY_(area.height() * kOverscan / 2),
      background_(parent.add<Container>(area).anchored(anchor::bottom).hidden()),
      view_(parent.add<Container>(viewSize(area, stage)).anchored(anchor::bottom)),
      fightLayer_(view_.add<Group>().atY(view_.height() / 2 - streetY_)),
      street_(fightLayer_.add<Group>()),
      ambientLayer_(fightLayer_.add<Group>()),
      playerLayer_(fightLayer_.add<Group>()),
      props_({.leftEdge = -farthestSeen(area, stage),
              .rightEdge = farthestSeen(area, stage),
              .streetY = groundY()}),
      camera_(metrics().screenSize(), smallestZoom(area), kBodyHalfWidth,
              deepestZoom(area, viewSize(area, stage))),
      fightBase_(metrics().ScreenCenterX, metrics().ScreenTopY + area.height() - yadjustment),
      backgroundBase_(fightBase_ + QPointF(0, stage.OFFSET_Y - stage.STREET_HEIGHT / 2)) {
    InitBG();
    addAdverts();
    placeLayers();
}

void Arena::InitBG() {
    NG().STREET_HEIGHT = stage_.STREET_HEIGHT / 2;
    NG().streetY = streetY_;
    const double growth = std::max(1.0, view_.height() / stage_.STREET_HEIGHT);
    street_.add<Image>(streetPicture(growth), QSizeF(kStreetWidth, stage_.STREET_HEIGHT) * growth)
        .bottomAt(streetY_);

    const QSizeF screen = metrics().screenSize();
    if (stage_.props == StageSpec::Props::Audience)
        backdrop_ = &background_.add<overlay_audience>({.leftX = -0.6 * screen.width(),
                                                        .rightX = 0.6 * screen.width(),
                                                        .bottomY = streetY_ - stage_.STREET_HEIGHT + 200});
    else if (stage_.props == StageSpec::Props::DockAndWheel)
        backdrop_ =
            &background_.add<overlay_dockAndWheel>().at(screen.width() / 2 + 90, screen.height() / 2 - 220);
}

/// The camera never goes closer than the street's own size, so more pixels than the screen has to a unit
/// would never be seen; on a screen of ordinary density that quarters the largest picture of the fight.
Picture Arena::streetPicture(double growth) const {
    return Picture::resource(stage_.streetPicture(), vl::stage().screen().pixelScale * growth);
}

void Arena::addAdverts() {
    for (const StageAdvert& advert : NG().ADS) {
        if (advert.Area != stage_.name)
            continue;
        const Picture picture =
            Picture::fromFile(device().files().path({Folder::Temporary, advert.Image_Name}));
        Group& layer = advert.Group == StageAdvert::Layer::Game ? fightLayer_ : background_;
        layer.add<Image>(picture, QSizeF(advert.Width, advert.Height)).at(advert.X, advert.Y);
    }
}

void Arena::prepare() {
    props_.RemoveAll();
    props_.random().reseed(rng().between(0, std::numeric_limits<int>::max()));
    if (stage_.props == StageSpec::Props::Street && props_.random().chance(0.5))
        props_.Create(ambientLayer_, overlay_ambient::Type::coke);
    camera_.Reset();
}

void Arena::updateScenery() {
    if (stage_.props == StageSpec::Props::Street) {
        Random& random = props_.random();
        for (int leaves = random.chance(1.0 / kLeafOdds) ? random.between(1, 5) : 0; leaves > 0; --leaves)
            props_.Create(ambientLayer_, overlay_ambient::Type::leaf);
        if (random.chance(1.0 / kNewspaperOdds))
            props_.Create(ambientLayer_, overlay_ambient::Type::newspaper);
    }
    props_.Update();
    updateBackdrop();
}

void Arena::updateBackdrop() {
    if (backdrop_)
        backdrop_->Update();
}

void Arena::updateCamera(QPointF first, QPointF second, double firstOuterSide, double secondOuterSide) {
    camera_.update(first, second, firstOuterSide, secondOuterSide);
    placeLayers();
}

void Arena::holdInView(const QRectF& bodies, const QRectF& frame) {
    const QPointF anchor = view_.parent()->localToContent(view_.position());
    widenTo(zoomToHold(bodies, camera_.zoom(), anchor, frame));
}

void Arena::widenTo(double zoom) {
    // Most frames need no widening, and then the layers stay where the camera's own step put them.
    if (zoom >= camera_.zoom())
        return;
    camera_.widenTo(zoom);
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
    view_.setScale(camera_.zoom());
    view_.setPosition(fightBase_ + shakeOffset_);
    background_.setScale(camera_.backgroundZoom());
    background_.setPosition(backgroundBase_ + shakeOffset_ / 3 +
                            QPointF(0, NG().STREET_HEIGHT * (1 - camera_.zoom())));
}

void Arena::raiseFighters() {
    ambientLayer_.toFront();
    playerLayer_.toFront();
}

}  // namespace vl::fight
