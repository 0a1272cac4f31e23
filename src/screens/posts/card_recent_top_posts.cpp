/*
 * Shows recent or top posts as bars under two tabs. `enter` clears `page_` and fills it with the
 * tabs and either a chart or a tile for an empty list. Selecting a bar writes a line under the
 * chart through `describe`; tapping one opens a panel on the card itself, and a tap on the panel's
 * picture can open a video over the stage. `mode_` is the tab now shown and has no value until the
 * first `enter`.
 */
#include "screens/posts/card_recent_top_posts.h"

#include "core/analytics.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "engine/display/stage.h"
#include "engine/widgets/scroll_view.h"
#include "kit/dialogs/video_popup.h"
#include "platform/address.h"
#include "screens/posts/post_bars.h"
#include "screens/posts/post_panel.h"

namespace vl {
namespace {

constexpr double kTabHeight = 60;
constexpr double kTabIconSide = 30;
constexpr double kUnderlineHeight = 3;
constexpr double kChartHeight = 400;
constexpr double kChartBottom = kTabHeight + kChartHeight;
constexpr double kBaselineY = kChartBottom - 70;
constexpr double kDescriptionY = kChartBottom - 30;
constexpr double kPanelOverlapShare = 0.15;
/// The panel fades between these lengths of a drag. Released fainter than the last, it closes.
constexpr double kFadeStart = 100;
constexpr double kFadeEnd = 200;
constexpr double kFaintestKept = 0.75;

struct Tab {
    const char* title;
    const char* icon;
    const char* event;
    struct {
        const char* title;
        const char* text;
        const char* icon;
        const char* event;
    } empty;
};

/// In the order of the modes.
constexpr Tab kTabs[] = {
    {"RECENT",
     "Timetable.png",
     "showRecentPosts",
     {"No Recent Posts", "Unknown Error. Try again later", "ToolTip.png", "showNoRecentPosts"}},
    {"TOP POSTS",
     "Fire.png",
     "showTopPosts",
     {"No Posts Yet", "Tracked accounts will have top posts", "Fire.png", "showNoTopPosts"}},
};

}  // namespace

// `snapshots_` reads the finished `options_`, not the parameter that was moved from. Members are
// initialised in the order of their declaration, so `options_` must stay declared before it.
card_recent_top_posts::card_recent_top_posts(Options options)
    : Card("card_recent_posts", Origin::Top),
      options_(std::move(options)),
      snapshots_(options_.profile, options_.username) {
    rebuild();
}

void card_recent_top_posts::update(std::vector<PostRecord> userPosts,
                                   std::optional<std::vector<PostRecord>> topPosts) {
    // Both lists are replaced, even by an empty or missing one. The bars on show stay until
    // `enter` draws a page again.
    options_.user_posts = std::move(userPosts);
    options_.top_posts = std::move(topPosts);
    if (!hasEnded())
        enterFirstMode();
}

void card_recent_top_posts::fadePreviewWith(ScrollView& list) {
    listen(list.scrolled, [this](const ScrollEvent& event) {
        const bool isReleased = event.kind == ScrollEvent::Kind::Ended;
        if (!postPreview_ || !(isReleased || event.kind == ScrollEvent::Kind::Moved))
            return;
        // A drag of 120 gives 0.8, 150 gives 0.5 and 200 gives 0. At 0 the panel closes even
        // during the drag; released at 120 it returns to full strength, while at 130, with 0.7, it
        // closes.
        const double alpha = normalize(event.touch.travel().y(), kFadeStart, kFadeEnd);
        if (alpha <= 0 || (isReleased && alpha < kFaintestKept))
            postPreview_.clean();
        else
            postPreview_->setAlpha(isReleased ? 1 : alpha);
    });
}

void card_recent_top_posts::createContent() {
    auto& background = addBackground({options_.width, options_.height});
    page_ = &add<Group>();
    // `enter` clears and fills `page_`, so the group has to exist by now.
    enterFirstMode();
    if (options_.fromLocal)
        addWaitingSpinner(background);
}

void card_recent_top_posts::enterFirstMode() {
    // Tests whether there is a list, not whether it holds posts: an empty list of top posts still
    // opens that tab.
    enter(options_.top_posts ? Mode::Top : Mode::Recent);
}

void card_recent_top_posts::enter(Mode mode) {
    // On the first call `mode_` has no value, which differs from both modes, so the page is drawn.
    // Later, entering the current mode changes nothing.
    if (std::exchange(mode_, mode) == mode)
        return;
    page_->clear();
    addTab(Mode::Recent);
    addTab(Mode::Top);
    if (mode == Mode::Recent && !options_.user_posts.empty())
        addChart(options_.user_posts);
    else if (mode == Mode::Top && options_.top_posts)
        addChart(*options_.top_posts);
    else
        addEmptyState();
}

void card_recent_top_posts::addTab(Mode mode) {
    const Tab& tab = kTabs[int(mode)];
    const bool isChosen = mode == mode_;
    const Color color = isChosen ? setup().COLOR_TEXT : setup().COLOR_SUBTEXT;
    // Spans half the card and the full tab height, so a tap beside the icon and title counts too.
    // On a card 640 wide the two centres are at -160 and 160.
    auto& area = page_->add<Rect>(options_.width / 2, kTabHeight, kClear)
                     .at((mode == Mode::Recent ? -1 : 1) * options_.width / 4, kTabHeight / 2);
    auto& label = page_->add<Group>();
    auto& icon = label.add<Image>(iconImage(tab.icon), kTabIconSide).tinted(color);
    label.add<Text>(tab.title, titleFont(24).in(color)).rightOf(icon, 10);
    label.inside(area);
    if (isChosen)
        page_->add<Rect>(area.width() - 2 * kCardPadding, kUnderlineHeight, color)
            .inside(area, anchor::bottom);
    area.onTap([this, mode, event = tab.event] {
        enter(mode);
        logEvent(event);
    });
}

void card_recent_top_posts::addEmptyState() {
    // `mode_` has a value here, because `enter` stores it before it draws.
    const auto& empty = kTabs[int(*mode_)].empty;
    logEvent(empty.event);
    page_
        ->add<IconTile>({.title = empty.title,
                         .value = empty.text,
                         .icon = empty.icon,
                         .size = {options_.width - 4 * kCardPadding, 70},
                         .ground = setup().COLOR_SECONDARY})
        .topAt(kTabHeight + 2 * kCardPadding);
}

// The bars stand on y 390 and are 60 to 280 high, so the tallest ends at 110, which is 50 below
// the tabs. The line from `describe` goes under them at 430.
void card_recent_top_posts::addChart(const std::vector<PostRecord>& posts) {
    page_
        ->add<PostBars>({.posts = posts,
                         .width = options_.width - 2 * kCardPadding,
                         .shortest = 0.15 * kChartHeight,
                         .tallest = 0.7 * kChartHeight,
                         .roundness = 0.1,
                         .color = setup().COLOR_SUBTEXT,
                         .selectedColor = setup().COLOR_ACCENT,
                         .onSelect = [this](const PostRecord& post, int) { describe(post); },
                         .onTap = [this](const PostRecord& post, const Node& bar) { openPanel(post, bar); }})
        .atY(kBaselineY);
}

void card_recent_top_posts::describe(const PostRecord& post) {
    const std::vector<Phrase::Part> parts{{pretty_comma(engagementOf(post)), setup().COLOR_ACCENT},
                                          {" engagement points, taken ", setup().COLOR_SUBTEXT},
                                          {numberText(ageInDays(post)) + " days ago", setup().COLOR_ACCENT}};
    const double width = options_.width - 3 * kCardPadding;
    description_.clean();
    // Belongs to `page_`, so a change of tab removes the line as well.
    description_ = page_->add<Phrase>(parts, regular(22), width).at(-width / 2, kDescriptionY);
}

void card_recent_top_posts::openPanel(const PostRecord& post, const Node& bar) {
    // A panel from an earlier tap goes first, so one is open at a time.
    postPreview_.clean();
    // Added to the card rather than to `page_`, so it lies over the chart and `enter` does not
    // clear it.
    auto& panel = add<PostPanel>({.post = post,
                                  .earlier = snapshots_.of(post),
                                  .username = options_.username,
                                  .onPictureTap = [this, post] { openVideo(post); }});
    // Depends on the panel's own height, so the panel must exist first. A card 520 high with a
    // panel of 400 gives 0.15 * (520 + 200) = 108.
    panel.setY(kPanelOverlapShare * (options_.height + panel.height() / 2));
    // The target is relative to the panel, so its position has to be final by now. A bar's top at
    // (50, 200) and a panel at (0, 108) give (50, 92).
    panel.pointAt(pointOf(boundsBeside(bar, panel), anchor::top) - panel.position());
    postPreview_ = panel;
}

void card_recent_top_posts::openVideo(const PostRecord& post) {
    const QString address = post.video_url().value_or(QString());
    // While a popup is open a further tap does nothing. `video_` is a weak reference, so it does
    // not keep a closed popup alive.
    if (video_ || !isWebAddress(address))
        return;
    logEvent("openPostVideo");
    // The popup is a child of the stage, not of this card, so it can cover more than the card's
    // area.
    video_ = stage().add<VideoPopup>(address);
    keep(*video_);
}

}  // namespace vl
