/*
 * Shows removed posts as a table under a back button and a subtitle. The constructor lays out the
 * header first, because its lower edge is where update places the table, and the table calls
 * fillRow to render a row. Tapping a link opens the post and sets a flag, which hide hands to the
 * owner's callback once the page has closed.
 */
#include "screens/posts/overlay_deletedPosts.h"

#include "core/analytics.h"
#include "core/setup.h"
#include "data/posts/post_facts.h"
#include "engine/widgets/table_view.h"
#include "screens/common/bar_button.h"
#include "screens/posts/post_pieces.h"

namespace vl {
namespace {

constexpr double kOpenMs = 500;
constexpr double kHeaderHeight = 80;
constexpr double kTileHeight = 50;
constexpr double kSeparatorHeight = 5;
constexpr double kTextShare = 0.2;
constexpr double kWidestLineGap = 10;

double rowHeight() {
    return setup().is(Network::TikTok) ? 260 : 205;
}

std::vector<Phrase::Part> datesOf(const PostRecord& post) {
    std::vector<Phrase::Part> parts;
    // A missing time takes its label with it, so a post with neither time yields no parts.
    for (const auto& [label, time] :
         {std::pair("Uploaded on ", post.timestamp()), std::pair("Removed on ", post.last_modified())}) {
        if (time) {
            parts.push_back({label, setup().COLOR_SUBTEXT});
            // Phrase turns the trailing blanks into a gap, which keeps the next label apart from
            // this date.
            parts.push_back({dottedDate(*time) + "    ", setup().COLOR_ACCENT});
        }
    }
    return parts;
}

/// Sets the children one below the other in the middle of that height, as far apart as there is room for.
void spreadDown(Group& group, double height) {
    double spare = height;
    for (const Node* line : group.children())
        spare -= line->bounds().height();
    const double gap = std::clamp(spare / (group.childCount() + 1), 0.0, kWidestLineGap);
    double y = std::max((spare - gap * (group.childCount() - 1)) / 2, 0.0);
    for (Node* line : group.children()) {
        // Moves by the distance between tops, so it does not matter where a line's own origin
        // lies.
        line->moveBy(0, y - line->top());
        y = line->bottom() + gap;
    }
}

}  // namespace

overlay_deletedPosts::overlay_deletedPosts(Options options)
    : Overlay("overlay_deletedPosts",
              {.openMs = kOpenMs, .openEase = Ease::OutQuart, .closeEase = Ease::InQuart}),
      options_(std::move(options)) {
    hideOnSwipe(backdrop());
    listTop_ = addHeader();
    update();
}

double overlay_deletedPosts::addHeader() {
    const QRectF safe = safeBox();
    add<BarButton>(BarButton::back([this] { hide(); }))
        .leftAt(safe.left())
        .atY(safe.top() + kHeaderHeight / 2);

    // In the scheme's text colour rather than white, which the light scheme's page would swallow.
    auto& subtitle = addText("Removed/Unavailable videos", titleFont(32).aligned(leading()),
                             wrapped(safe.width() - 2 * kCardMargin))
                         .topAt(safe.top() + kHeaderHeight + kCardMargin);
    return add<Rect>(screenBox().width(), 1, hairlineColor()).below(subtitle, kCardMargin).bottom();
}

void overlay_deletedPosts::update() {
    // The previous table is removed before its successor is added, or the two would lie over each
    // other.
    list_.clean();
    list_ =
        add<TableView>(
            {.size = {screenBox().width(), screenBox().bottom() - listTop_},
             .rowCount = int(options_.deleted_posts.size()),
             .rowHeight = rowHeight(),
             .pressedColor = kClear,
             .onRowRender = [this](Group& row, int index) { fillRow(row, options_.deleted_posts[index]); }})
            .topAt(listTop_);
}

void overlay_deletedPosts::fillRow(Group& row, const PostRecord& post) {
    const double width = screenBox().width();
    const double textWidth = width - 2 * kCardMargin;
    auto& lines = row.add<Group>();
    if (const auto link = post.link()) {
        lines.add<QV_Text>(*link, regular(22).in(setup().COLOR_ACCENT), oneLine(textWidth))
            .leftAt(kCardMargin)
            .onTap([this, post] { open(post); });
    }
    // A missing text still gives a line, though an empty one. A long text is fitted into a fifth
    // of the row, 41 of 205 or 52 of 260.
    lines
        .add<QV_Text>(post.text().value_or(QString()), bold(24).aligned(Align::Left),
                      fitted(textWidth, kTextShare * rowHeight()))
        .leftAt(kCardMargin);
    lines.add<Phrase>(datesOf(post), regular(18), textWidth).atX(kCardMargin);
    lines.add<MetricTileGrid>(plainTiles(post), width, kTileHeight).atX(width / 2);
    // Comes after the lines have been added, as it needs their heights. The separator's height is
    // left out, so the lines are centred in the room above it.
    spreadDown(lines, rowHeight() - kSeparatorHeight);
    row.add<Rect>(width, kSeparatorHeight, setup().COLOR_SECONDARY).leftAt(0).bottomAt(rowHeight());
}

void overlay_deletedPosts::open(const PostRecord& post) {
    // openPost would do nothing without an address either; returning here also keeps the event
    // from being logged and the owner from being told that a link was opened.
    if (!postAddress(post))
        return;
    dataChanged_ = true;
    logEvent("selectDeletedPost");
    openPost(post);
}

void overlay_deletedPosts::hide() {
    close([this] { call(options_.callBack, dataChanged_); });
}

}  // namespace vl
