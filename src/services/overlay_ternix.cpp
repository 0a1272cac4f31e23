/*
 * Builds and runs the overlay that promotes other apps. The constructor lays out the fixed parts
 * from top to bottom, and `update` fills the carousel from the current list. Scrolling feeds
 * `followCarousel`, which moves the marker and scales the cards; when a scroll ends, a delayed
 * task centres the nearest card. `apps_` and `cards_` run in parallel, so one index serves both.
 * `isShown_` is true only between the end of the drop and the start of `hide`, and keeps the close
 * button and the pad's choose and cancel actions quiet outside that time.
 */
#include "services/overlay_ternix.h"

#include "core/colors.h"
#include "core/globals.h"
#include "core/remote_image.h"
#include "core/setup.h"
#include "core/sound_registry.h"
#include "engine/base/loop.h"
#include "engine/display/stage.h"
#include "engine/widgets/scroll_view.h"
#include "kit/base/screen_cover.h"
#include "kit/buttons/QV_BackButton.h"
#include "kit/controls/controller_menu.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr double kHeadingSize = 32;
constexpr double kDropMs = 150;
constexpr double kFadeMs = 100;
constexpr double kSnapDelayMs = 1000;
constexpr double kSnapMs = 100;

Json canceled() {
    return Json::object({{"action", "canceled"}});
}

void openPage(const PromotedApp& app) {
    playButtonSound();
    // An app without an address opens one of the maker's pages, picked at random.
    device().shell().openUrl(app.url() ? *app.url() : rng().pick(setup().maker_pages));
}

void openOnTap(Node& picture, const PromotedApp& app) {
    // The tap keeps its own copy of the app: `update` replaces `apps_`, and the banner's app comes
    // from a list that lives only during the constructor.
    picture.onTap([app] { openPage(app); });
}

}  // namespace

// The base class reads `options` before it is moved from; the members after `options_` must read
// `options_` instead.
overlay_ternix::overlay_ternix(Options options)
    : View("overlay_ternix", identityFor(options.unique_object)),
      options_(std::move(options)),
      layout_(options_.width, std::abs(metrics().ScreenTopY), options_.contentSize),
      background_(add<Rect>(options_.width, options_.height, options_.background_color)) {
    setVisible(false);
    background_.swallowTouches();
    // The order matters: the pad menu is a child of the carousel, the shelf hangs below the
    // carousel, the banner hangs below the shelf, and `update` uses the first three.
    addCarousel(addHeader().bottom() + layout_.rowGap);
    addPadMenu();
    addShelf();
    if (const auto apps = promotedApps(); layout_.bannerSize && !apps.empty())
        addFeatured(rng().pick(apps), *layout_.bannerSize);
    update();
    backAction_ = QVG().android_button_handler->register_action(*this, [this] { hide(canceled()); });
}

void overlay_ternix::show() {
    // Starts centred sideways, one content height above the screen's origin.
    show({metrics().ScreenCenterX, -options_.contentSize.height()}, metrics().centre());
}

void overlay_ternix::show(QPointF start, QPointF goal) {
    // Covers the screen until the overlay has landed.
    const Weak<Node> cover = coverScreen(*this);
    call(QVG().hideNative);
    setVisible(true);
    setAlpha(1);
    setPosition(start);
    // The background stays invisible during the drop and fades in after the landing.
    background_.setAlpha(0);
    animate(
        *this,
        {.x = goal.x(), .y = goal.y(), .time = kDropMs, .easing = Ease::InSine, .onComplete = [this, cover] {
             animate(background_, {.alpha = 1, .time = kFadeMs, .easing = Ease::InSine});
             backAction_.block_back_button(false);
             cover.clean();
             isShown_ = true;
         }});
}

void overlay_ternix::hide(Json value) {
    const Weak<Node> cover = coverScreen(*this);
    // Cleared before the fade, so a second tap on the close button cannot start another `hide`.
    isShown_ = false;
    padMenu_->leave();
    backAction_.block_back_button(true);
    animate(*this,
            {.alpha = 0.01, .time = kFadeMs, .easing = Ease::InSine, .onComplete = [this, cover, value] {
                 cover.clean();
                 call(QVG().showNative);
                 setVisible(false);
                 padMenu_->handBack();
                 // Comes last because the creator may clean this overlay in it; nothing after it
                 // may touch a member.
                 call(options_.onClose, value);
             }});
}

void overlay_ternix::update() {
    // A snap left over from the old cards would otherwise scroll the new ones.
    snap_.cancel();
    // `cards_` must be empty before `addCards`, which takes its size as the next card's index.
    for (Node* card : std::exchange(cards_, {}))
        card->clean();
    addCards();
    // Also replaces the pad menu's pointers to the cards just cleaned.
    padMenu_->setItems(cards_);
    carousel_->setScrollWidth(layout_.scrollWidth(int(cards_.size())));
    scrollToCard(0);
    // Gives the new cards their scales and the marker its place at once, without waiting for a
    // scroll event.
    followCarousel();
}

Color overlay_ternix::inkColor() const {
    // Some editions have both a white default text and a white default background.
    const Color usual = metrics().COLOR_TEXT;
    return usual == options_.background_color ? setup().edition.schemes[1].text : usual;
}

// Returns the heading, not the button, because the carousel is placed below the heading's bottom
// edge.
Node& overlay_ternix::addHeader() {
    const double margin = layout_.margin;
    const double top = background_.top() + metrics().topInset;
    auto& heading = addText(options_.title, regular(metrics().standardizeSize(kHeadingSize)).in(inkColor()))
                        .topAt(top + layout_.rowGap);
    const auto close = [this] {
        if (!isShown_)
            return;
        playButtonSound();
        hide(canceled());
    };
    // The button is three times as high as its icon, so the area to hit is larger than what is
    // seen.
    add<QV_BackButton>(
        {.color = inkColor(), .height = 3 * margin, .iconSizeSquare = margin, .callBack = close})
        .leftAt(background_.left() + margin + metrics().leftInset)
        .topAt(top);
    return heading;
}

void overlay_ternix::addCarousel(double top) {
    carousel_ =
        &add<ScrollView>({.size = {options_.width, layout_.cardSize.height()}, .axis = Axis::Horizontal})
             .topAt(top);
    listen(carousel_->moved, [this] { followCarousel(); });
    // The snap waits a second after a scroll ends, and scrolling again within that time calls it
    // off.
    listen(carousel_->scrolled, [this](const ScrollEvent& event) {
        using enum ScrollEvent::Kind;
        if (event.kind == Began || event.kind == Moved)
            snap_.cancel();
        else if (event.kind == Ended)
            snap_ = after(kSnapDelayMs, [this] { snapToNearestCard(); });
    });
}

void overlay_ternix::addPadMenu() {
    padMenu_ = &carousel_->add<ControllerMenu>({.onMove = [this](int card) { scrollToCard(card); },
                                                .onChoose =
                                                    [this](int card) {
                                                        // `card` indexes `apps_`, which `addCards` fills in
                                                        // the same order as the menu's items.
                                                        if (isShown_)
                                                            openPage(apps_[card]);
                                                    },
                                                .onCancel =
                                                    [this] {
                                                        if (isShown_)
                                                            hide(canceled());
                                                    }});
}

void overlay_ternix::addShelf() {
    const double thickness = layout_.margin / 2;
    const Color color = metrics().COLOR_SECONDARY;
    shelf_ = &add<RoundedRect>(0.8 * options_.width, thickness, thickness, lightenColor(lightenColor(color)))
                  .below(*carousel_, layout_.margin);
    // In the background's own colour the marker would read as a gap in the shelf.
    const Color marked = color == options_.background_color ? inkColor() : color;
    // Starts at the left end, which matches progress 0; `followCarousel` moves it from there.
    marker_ =
        &add<RoundedRect>(0.8 * layout_.margin, thickness, thickness, marked).inside(*shelf_, anchor::left);
}

void overlay_ternix::addFeatured(const PromotedApp& app, QSizeF bannerSize) {
    const TextStyle style = regular(metrics().standardizeSize(kHeadingSize)).in(inkColor());
    auto& heading = addText(app.title(), style, oneLine(bannerSize.width()))
                        .leftAt(-bannerSize.width() / 2)
                        .topAt(shelf_->bottom() + layout_.rowGap);
    // The clear rectangle takes the taps, so the banner works before its picture has arrived, or
    // without one.
    auto& banner = add<Rect>(bannerSize, kClear).topAt(heading.bottom() + layout_.margin / 2);
    openOnTap(banner, app);
    if (const auto address = app.bannerAddress())
        new_remote_image(banner, {.address = *address, .fileName = app.id() + "_cardBanner.png"});
}

void overlay_ternix::addCards() {
    apps_ = promotedApps();
    for (const PromotedApp& app : apps_) {
        // Card 0 sits in the middle of the view at offset 0. With a width of 320 and a step of
        // 220, card 2 is at 600, and scrolling by 440 brings it to 160.
        const QPointF centre(options_.width / 2 + layout_.offsetOf(int(cards_.size())),
                             layout_.cardSize.height() / 2);
        auto& card = carousel_->add<Rect>(layout_.cardSize).at(centre);
        openOnTap(card, app);
        if (const auto address = app.cardAddress())
            new_remote_image(card,
                             {.address = *address, .fileName = app.id() + "_card.png", .force_update = true});
        cards_.push_back(&card);
    }
}

void overlay_ternix::followCarousel() {
    const double offset = carousel_->offset().x();
    const int count = int(cards_.size());
    // Positions are centres, so the marker travels the shelf's width less its own. With a shelf of
    // 256 and a marker of 14, progress 0 puts it 121 left of the shelf's centre, 0.5 on the centre
    // and 1 at 121 right. Without cards the progress is 0.
    marker_->setX(shelf_->x() +
                  (layout_.progress(offset, count) - 0.5) * (shelf_->width() - marker_->width()));
    for (int card = 0; card < count; ++card)
        cards_[card]->setScale(layout_.scaleOf(card, offset));
}

void overlay_ternix::scrollToCard(int card) {
    carousel_->scrollTo({layout_.offsetOf(card), 0}, kSnapMs);
}

void overlay_ternix::snapToNearestCard() {
    scrollToCard(layout_.nearestCard(carousel_->offset().x(), int(cards_.size())));
}

}  // namespace vl
