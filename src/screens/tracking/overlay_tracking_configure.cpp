/*
 * Presents a pop-up that greets a newly tracked account and lists its alerts with their switches.
 * The constructor works from the outside in: greeting at the top, close button at the bottom, then
 * a scroll view in the room between them, which update_content fills from the record. Opening and
 * closing rely on the base overlay, while show and hide add a vertical slide of the content with
 * the same durations.
 */
#include "screens/tracking/overlay_tracking_configure.h"

#include "core/setup.h"
#include "engine/widgets/scroll_view.h"
#include "screens/common/profile_picture.h"
#include "screens/tracking/alert_switch_row.h"

namespace vl {
namespace {

constexpr double kMargin = 40;
constexpr double kRowShare = 0.9;
constexpr QSizeF kCloseSize{240, 70};
constexpr double kOpenMs = 300;
constexpr double kCloseMs = 200;

/// How far below its place the pop-up starts.
double riseDistance() {
    return metrics().ScreenHeight / 4;
}

}  // namespace

// Serves as the default of Options::profile, so that an overlay built without an account still has
// a record to read from.
AccountRecord overlay_tracking_configure::placeholder() {
    const AccountRecord account;
    account.setNiceName("Pellucor");
    return account;
}

// The base is built before the members, so onClose is copied out of the options before they are
// moved into options_.
overlay_tracking_configure::overlay_tracking_configure(Options options)
    : Overlay("overlay_tracking_configure", {.entrance = Entrance::CardZoom,
                                             .backdrop = kClear,
                                             .openMs = kOpenMs,
                                             .closeMs = kCloseMs,
                                             .closeEase = Ease::InSine,
                                             .onClose = options.onClose}),
      options_(std::move(options)) {
    // The colour covers the full size, but the panel is cut to the safe box, which keeps the texts
    // and the button within it.
    const QRectF panel =
        add<Rect>(options_.width, options_.height, setup().COLOR_PRIMARY).bounds() & safeBox();
    const double listTop = addGreeting(panel) + kMargin;

    // The clear rectangle makes the area to press 240 by 70, whatever the size of the word on it.
    auto& close = add<Group>();
    close.add<Rect>(kCloseSize, kClear);
    close.add<Text>("CLOSE", bold(32).in(setup().COLOR_ACCENT));
    onPress(close.inside(panel, anchor::bottom, kMargin), [this] { hide(); });
    closeButton_ = &close;

    // Comes last because its height is the distance from the greeting's end to the button's top;
    // both must be in place.
    list_ = &add<ScrollView>({.size = {kRowShare * options_.width, close.top() - listTop}, .bounces = false})
                 .topAt(listTop);
    update_content();
}

double overlay_tracking_configure::addGreeting(const QRectF& panel) {
    const double width = panel.width() - 2 * kMargin;
    const auto& picture = createProfileDefault(*this, options_.profile, {.radius = 72, .ringSize = 150})
                              .inside(panel, anchor::topLeft, kMargin);
    // The icon's right edge is a margin inside a panel centred on zero: a panel 640 wide gives a
    // width of 560 and an edge at 280, 40 short of 320.
    add<Image>(appImage("graph_icon_large.png"), 100, 55)
        .tinted(setup().COLOR_TEXT)
        .rightAt(width / 2)
        .atY(picture.y());

    const auto& heading = addText("You are now tracking", light(34).aligned(leading()), wrapped(width))
                              .topAt(picture.bottom() + kMargin);
    const auto& name =
        addText(accountName(), titleFont(48).in(setup().COLOR_ACCENT).aligned(leading()), fitted(width, 100))
            .below(heading, 10);
    return addText("Let's add some alerts. These can be changed at any time in your account view.",
                   regular(26).in(setup().COLOR_SUBTEXT).aligned(leading()), wrapped(width))
        .below(name, kMargin)
        .bottom();
}

// An empty display name falls back to the username, so the greeting still says which account is
// meant.
QString overlay_tracking_configure::accountName() const {
    const QString name = options_.profile.displayName();
    return name.isEmpty() ? options_.profile.username() : name;
}

void overlay_tracking_configure::update_content() {
    // Old rows are cleared first, so the method can be called again without listing an alert
    // twice.
    list_->content().clear();
    double top = 0;
    for (const EventRecord& alert : EventLists(options_.profile.events()).alerts()) {
        // The bottom of one row is the top of the next, so rows may differ in height. Without
        // alerts the list stays empty.
        top = list_
                  ->add<AlertSwitchRow>({.listName = "overlay_tracking_configure",
                                         .width = list_->width(),
                                         .profile = options_.profile,
                                         .event = alert})
                  .leftAt(0)
                  .topAt(top)
                  .bottom();
    }
}

// A second call while the overlay is showing is ignored; it would throw the content back down and
// repeat the slide.
void overlay_tracking_configure::show() {
    if (isShowing())
        return;
    Overlay::show();
    // The content jumps to its start only after the base has begun to show it: on a screen 1200
    // high it starts 300 lower and rises to 0.
    content().setY(riseDistance());
    animate(content(), {.y = 0, .time = kOpenMs, .easing = Ease::OutQuad});
}

void overlay_tracking_configure::hide() {
    Overlay::hide();
    // The target depends on where the close button sits: at y 525 on a screen 1200 high, the
    // content slides to 525 - 300 = 225 while the base closes.
    animate(content(), {.y = closeButton_->y() - riseDistance(), .time = kCloseMs, .easing = Ease::InSine});
}

}  // namespace vl
