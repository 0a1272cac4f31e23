/*
 * Shows two accounts side by side and, on a tap, flies an enlarged copy of the card up to the
 * screen before handing both accounts to the owner. createContent() chooses the pair first,
 * because the tiles, the banner and the tap all depend on pair_. The flight lives on the stage and
 * not in the card, so update() and onClean() have to end it through endFlight(). isFlying_ blocks
 * a second tap and records that the button handler is blocked.
 */
#include "screens/compare/card_homeCompare.h"

#include <QLocale>

#include "core/globals.h"
#include "core/setup.h"
#include "data/records/collections_record.h"
#include "data/records/head2head_record.h"
#include "engine/base/loop.h"
#include "engine/display/stage.h"
#include "kit/base/android_button_handler.h"
#include "kit/base/screen_cover.h"
#include "platform/device.h"
#include "screens/common/card_history.h"
#include "screens/common/glitter.h"

namespace vl {
namespace {

constexpr char kVersusArt[] = "app_source_folder/ZIV/Images/Game/Fx_versus.png";
constexpr char kBanner[] = "app_source_folder/ZIV/Images/Game/banner_champion_small.png";
constexpr QSizeF kVersusSize{156, 120};
constexpr QSizeF kBannerSize{136, 45};
constexpr double kBannerBelowTileTop = 62;
/// From the card's middle to a tile's, as a share of the card's width.
constexpr double kTileOffset = 0.31;
constexpr double kInset = 8;

constexpr Color kStreakTint = Color::grey(0.4);
constexpr double kStreakWidth = 44;
constexpr double kStreakDelayMs = 3500;
constexpr double kStarSide = 40;
constexpr double kSquareSide = 10;
constexpr double kFaint = 0.01;

constexpr double kFlightMs = 500;
constexpr double kPictureFlightMs = 450;
constexpr double kFadeDelayMs = 100;

}  // namespace

card_homeCompare::card_homeCompare(Options options) : Card("card_homeCompare"), options_(std::move(options)) {
    // Set once here and not in createContent(), so a rebuild does not add a second handler.
    onTap([this] { animateOnTap(); });
    rebuild();
}

void card_homeCompare::update() {
    endFlight();
    rebuild();
}

void card_homeCompare::createContent() {
    background_ = &addBackground({options_.width, options_.height});
    background_->setStroke(hairlineColor(), 2);
    window_ = &add<Container>(background_->size());
    const std::optional<int> winner = choosePair();
    tiles_.clear();
    if (pair_) {
        addTile(pair_->first, -kTileOffset * options_.width, winner == 1);
        addTile(pair_->second, kTileOffset * options_.width, winner == 2);
    }
    window_->add<Image>(kVersusArt, kVersusSize).inside(*background_, anchor::top, kInset / 2);
    window_
        ->add<QV_Text>(QLocale::c().toString(localTime(double(now())), "MMM dd"),
                       titleFont(22).in(setup().COLOR_SUBTEXT))
        .inside(*background_, anchor::bottom, kInset / 2);
    addGlitter();
}

/// Gives the winner of the pair's last fight.
std::optional<int> card_homeCompare::choosePair() {
    if (const auto featured = storedHead2Head()) {
        pair_.emplace(featured->profile1().clone(), featured->profile2().clone());
        return featured->winner();
    }
    if (const auto members = storedCollections().users(); members.size() > 1) {
        const int count = int(members.size());
        const int first = rng().between(0, count - 1);
        // The offset is at least 1 and less than count, so the second member is never the first:
        // with 5 members, first 3 and offset 4 give 7 % 5 = 2.
        const int second = (first + rng().between(1, count - 1)) % count;
        pair_.emplace(members[first].user().clone(), members[second].user().clone());
    }
    // No winner is given for a drawn pair, so neither tile gets a banner. With fewer than two
    // members pair_ stays as it was.
    return std::nullopt;
}

void card_homeCompare::addTile(const AccountRecord& account, double x, bool isChampion) {
    auto& tile = window_->add<card_history>({.account = account, .backgroundColor = setup().COLOR_SECONDARY})
                     .at(x, kInset / 2);
    tiles_.push_back(&tile);
    if (!isChampion)
        return;
    auto& banner = window_->add<Image>(kBanner, kBannerSize).at(x, tile.top() + kBannerBelowTileTop);
    const auto springBack = [this, &banner] {
        animate(banner, {.xScale = 1, .time = 200, .easing = Ease::OutBack});
    };
    animate(banner, {.xScale = 0.8, .onComplete = springBack});
}

void card_homeCompare::addGlitter() {
    const QSizeF size = window_->size();
    window_->add<LightSweep>({.size = size,
                              .thickness = kStreakWidth,
                              .delay = kStreakDelayMs,
                              .repeats = true,
                              .angle = 45,
                              .tint = kStreakTint});
    window_->add<Twinkle>({.size = size, .starSide = kStarSide, .squareSide = kSquareSide});
}

Picture card_homeCompare::captureForeground() {
    // The picture leaves out the tiles' backgrounds, since the flight has a sheet of the same
    // colour behind it that fades separately. They are put back before the method returns.
    for (card_history* tile : tiles_)
        tile->bg().setAlpha(0);
    const Picture picture = stage().capture(*window_);
    for (card_history* tile : tiles_)
        tile->bg().setAlpha(1);
    device().files().write({Folder::Temporary, "homeshare.png"}, picture.encode(Picture::Format::Png));
    return picture;
}

void card_homeCompare::animateOnTap() {
    if (!pair_ || isFlying_)
        return;
    isFlying_ = true;
    QVG().android_button_handler->block();
    auto& flight = stage().add<Group>();
    flight_ = flight;
    const QSizeF size = background_->size();
    const QPointF start = localToContent({});
    // The order of adding is the order of stacking: as the coloured sheet fades, the black one
    // beneath it shows through, with the picture on top of both.
    Node& black = flight.add<Rect>(size, kBlack).at(start);
    Node& coloured = flight.add<Rect>(size, setup().COLOR_SECONDARY).at(start);
    Node& picture = flight.add<Image>(captureForeground(), size).at(start);
    coverScreen(flight);

    const QPointF centre = metrics().centre();
    Motion motion{.x = centre.x(), .y = centre.y(), .time = kPictureFlightMs, .easing = Ease::OutCubic};
    animate(picture, motion);
    // Set after the picture has started, so the picture travels at its own size while the sheets
    // grow as well. A card 300 wide on a screen 360 wide gets an xScale of 1.2.
    motion.xScale = metrics().ScreenWidth / size.width();
    motion.yScale = metrics().ScreenHeight / size.height();
    motion.time = kFlightMs;
    animate(black, motion);
    // Added after the black sheet has started, so the coloured one alone reports the end. The
    // flight is gone and the button handler unblocked before the callback runs with the handler's
    // own pair.
    motion.onComplete = [this, pair = *pair_] {
        endFlight();
        call(options_.callBack, pair.first, pair.second);
    };
    animate(coloured, motion);
    // After a delay of 100 the fade runs for 400, so it ends together with the flight at 500.
    animate(
        coloured,
        {.alpha = kFaint, .time = kFlightMs - kFadeDelayMs, .delay = kFadeDelayMs, .easing = Ease::OutCubic});
}

void card_homeCompare::endFlight() {
    flight_.clean();
    // The exchange matches one unblock() to one block(), so a call without a flight under way
    // leaves the button handler alone.
    if (std::exchange(isFlying_, false))
        QVG().android_button_handler->unblock();
}

}  // namespace vl
