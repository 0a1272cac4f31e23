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

/// The widest view of a match as first designed: the fight layer's width across the screen. The opening zoom
/// starts from there.
double openingZoom(QSizeF area) {
    return metrics().ScreenWidth / (area.width() * kOverscan);
}

/// The walls of a match as first designed: 140 inside the ends of the street.
constexpr double kDesignedWall = kStreetWidth / 2 - 140;

/// From the view's anchor, the street's bottom edge, up to the top of the screen.
double toScreenTop(QSizeF area) {
    return area.height() - yadjustment;
}

// The widest view is as wide as it takes to hold a fighter at either wall in its widest pose, or one knocked
// up from the ground as high as it goes, whichever is wider. The fight layer's width would leave no room
// beside a fighter at a wall.
double widestZoom(QSizeF area) {
    const double across =
        (metrics().ScreenWidth / 2 - Arena::kRoomBesideBodies) / (kDesignedWall + Arena::kRoomBeyondWalls);
    const double up =
        (toScreenTop(area) - Arena::kRoomBesideBodies) / (Arena::kGroundAboveEdge + kHighestReach);
    return std::min({openingZoom(area), across, up});
}

/// How far the view ever reaches to either side of the middle: in the widest view, while it shakes.
double farthestSeen(QSizeF area) {
    return (metrics().ScreenWidth / 2 + Arena::kStrongestShake) / widestZoom(area);
}

/// How high above its anchor the view ever reaches: in the widest view, while it shakes.
double highestSeen(QSizeF area) {
    return (toScreenTop(area) + Arena::kStrongestShake) / widestZoom(area);
}

/// The whole of what the widest view shows, shaking.
QSizeF viewSize(QSizeF area) {
    return (area * kOverscan).expandedTo({std::ceil(2 * farthestSeen(area)), std::ceil(highestSeen(area))});
}

// The street's picture grows, about its bottom edge, until it fills the view, and so the screen in the widest
// view, shaking: at its own size, a broad screen's widest view would show black beside it.
double streetGrowth(QSizeF area, const StageSpec& stage) {
    const QSizeF view = viewSize(area);
    return std::max({1.0, view.width() / kStreetWidth, view.height() / stage.STREET_HEIGHT});
}

// The walls stand 140 inside the street's ends where the widest view holds a fighter at them in its widest
// pose, and otherwise leave the room of that pose between them and the ends of the picture. The picture grows
// to fill a widest view that holds such a fighter at 588, so on the screens that a match is seen on, they
// stand there.
double rightWallFor(QSizeF area, const StageSpec& stage) {
    const double pictureEnd = kStreetWidth / 2 * streetGrowth(area, stage);
    return std::min(kDesignedWall, pictureEnd - Arena::kRoomBeyondWalls);
}

}  // namespace

Arena::Arena(Group& parent, QSizeF area, const StageSpec& stage)
    : stage_(stage),
      growth_(streetGrowth(area, stage)),
      rightWall_(rightWallFor(area, stage)),
      streetY_(area.height() * kOverscan / 2),
      background_(parent.add<Container>(area).anchored(anchor::bottom).hidden()),
      view_(parent.add<Container>(viewSize(area)).anchored(anchor::bottom)),
      fightLayer_(view_.add<Group>().atY(view_.height() / 2 - streetY_)),
      street_(fightLayer_.add<Group>()),
      ambientLayer_(fightLayer_.add<Group>()),
      playerLayer_(fightLayer_.add<Group>()),
      props_({.leftEdge = -farthestSeen(area), .rightEdge = farthestSeen(area), .streetY = groundY()}),
      camera_(metrics().screenSize(), openingZoom(area), kBodyHalfWidth, widestZoom(area)),
      fightBase_(metrics().ScreenCenterX, metrics().ScreenTopY + area.height() - yadjustment),
      backgroundBase_(fightBase_ + QPointF(0, stage.OFFSET_Y - stage.STREET_HEIGHT / 2)) {
    InitBG();
    addAdverts();
    placeLayers();
}

void Arena::InitBG() {
    NG().STREET_HEIGHT = stage_.STREET_HEIGHT / 2;
    NG().streetY = streetY_;
    street_.add<Image>(streetPicture(growth_), QSizeF(kStreetWidth, stage_.STREET_HEIGHT) * growth_)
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
    props_.random().reseed(fightRng().between(0, std::numeric_limits<int>::max()));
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

void Arena::updateCamera(QPointF first, QPointF second, double firstOuterSide, double secondOuterSide,
                         const QRectF& heading, const QRectF& kept) {
    // The fight layer is drawn about the anchor, at the zoom of the last frame.
    const auto zoomFor = [this](const QRectF& bounds) {
        const QPointF streetEdge(0, streetY_);
        const QRectF seen((bounds.topLeft() - streetEdge) * zoom() + anchor(), bounds.size() * zoom());
        return zoomToHold(seen, zoom(), anchor(), frame());
    };
    camera_.update(first, second, firstOuterSide, secondOuterSide, zoomFor(heading), zoomFor(kept));
    placeLayers();
}

void Arena::holdInView(const QRectF& bodies, camera::Pace pace) {
    const double zoom = zoomToHold(bodies, camera_.zoom(), anchor(), frame());
    // Most frames need no widening, and then the layers stay where the camera's own step put them.
    if (zoom >= camera_.zoom())
        return;
    camera_.widenTo(zoom, pace);
    placeLayers();
}

void Arena::holdStillInView(const QRectF& bodies) {
    camera_.holdStill();
    holdInView(bodies);
}

void Arena::widenTo(double zoom) {
    if (zoom >= camera_.zoom())
        return;
    camera_.widenTo(zoom, camera::Pace::AtOnce);
    placeLayers();
}

void Arena::restoreView(const camera& view) {
    camera_ = view;
    placeLayers();
}

QRectF Arena::frame() const {
    const double room = kRoomBesideBodies;
    return metrics().screenRect().adjusted(room, room, -room, 0);
}

QPointF Arena::anchor() const {
    return view_.parent()->localToContent(view_.position());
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
