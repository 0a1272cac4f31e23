/*
 * Draws an account's hashtags on a card that can expand. `createContent` gives an empty list a
 * note and an app link, and gives a filled one an expander whose toggles end in `onToggled`, which
 * sets the description and, when open, adds the pills and buttons. All of it reads
 * `options_.tags`, so `update` changes that list first and then rebuilds the card collapsed.
 */
#include "screens/posts/card_hashtags.h"

#include "core/alerts.h"
#include "core/analytics.h"
#include "core/metrics.h"
#include "core/setup.h"
#include "core/translator.h"
#include "kit/buttons/QV_FancyButton.h"
#include "platform/device.h"
#include "platform/shell.h"
#include "screens/common/account_names.h"

namespace vl {
namespace {

constexpr double kStretch = 4.3;
/// No row of pills lies lower than this many collapsed heights.
constexpr double kLowestRow = 3.5;
constexpr int kLongestTag = 39;
constexpr int kCutTagLength = 37;
constexpr double kPillHeight = 40;
constexpr double kPillGap = 8;
constexpr double kPillInset = 18;
constexpr double kButtonHeight = 65;
constexpr double kButtonShare = 0.32;

void openHashtagApp() {
    device().shell().openUrl(setup().hashtag_app_url);
}

QString pillText(const QString& tag) {
    return cutName(tag, kLongestTag, kCutTagLength);
}

}  // namespace

card_hashtags::card_hashtags(Options options)
    : ExpandingCard("card_hashtags", {options.width, options.height}, kStretch),
      options_(std::move(options)) {
    rebuild();
}

void card_hashtags::update(std::optional<QStringList> tags) {
    // A missing list keeps the tags, while a given but empty one replaces them and so leads to the
    // note without an expander.
    options_.tags = tags.value_or(options_.tags);
    options_.fromLocal = false;
    rebuildCollapsed();
}

void card_hashtags::createContent() {
    addFrame("HASHTAGS");
    if (options_.tags.isEmpty()) {
        describe("This account does not use hashtags or they are\ndeleted shortly after they post");
        addAppLink();
    } else {
        addExpander();
        // The expander has not been used yet, so the collapsed description is set here through the
        // same path as a later collapse.
        onToggled(false);
    }
    if (options_.fromLocal)
        addWaitingSpinner(background());
}

void card_hashtags::addAppLink() {
    auto& link = add<Image>(appImage("download_hashtags.png"), 74, 43)
                     .inside(background(), anchor::topRight, kCardPadding);
    addText("Get our hashtag app", regular(18).in(setup().COLOR_SUBTEXT)).leftOf(link, 10);
    onPress(link, openHashtagApp);
}

void card_hashtags::onToggled(bool isExpanded) {
    if (!isExpanded)
        return describe(
            QString("View (and copy) the top %1 hashtags used by this\naccount").arg(options_.tags.size()));
    logEvent("expandHashtags");
    describe("The top hashtags used by this account");
    addPills();
    addButtons();
}

void card_hashtags::addPills() {
    const double left = background().left() + kPillInset;
    const double right = background().right() - kPillGap;
    // The x is the next pill's left edge but the y is its centre, which is why `leftAt` follows
    // `at` below.
    QPointF next(left, kDescriptionBottom + kPillHeight / 2);
    for (const QString& tag : options_.tags) {
        const QString text = pillText(tag);
        // Measured at size 22 but drawn at 18, so the pill is roomier than its text needs. A tag
        // wider than the row is capped to the row.
        const double width = std::min(measureText(text, bold(22)).width() + 20, right - left);
        // The first pill of a row is not wrapped, or a very wide one would leave an empty row
        // above it. After a pill 100 wide the next starts 108 further right; a new row lies 48
        // lower.
        if (next.x() > left && next.x() + width > right)
            next = {left, next.y() + kPillHeight + kPillGap};
        // At the default height of 160 the limit is 560. Tags past it get no pill, but `copyAll`
        // still copies them.
        if (next.y() > kLowestRow * options_.height)
            return;
        auto& pill = details()
                         .add<RoundedRect>(width, kPillHeight, 25, setup().COLOR_PRIMARY)
                         .at(next)
                         .leftAt(next.x());
        pill.setStroke(hairlineColor(), 1);
        details().add<QV_Text>(text, bold(18), oneLine(width - 20)).inside(pill);
        next.rx() += width + kPillGap;
    }
}

void card_hashtags::addButtons() {
    const QRectF panel(background().left(), 0, options_.width, expandedHeight());
    const auto addButton = [&](const QString& text, Color color, QPointF corner, Callback action) {
        details()
            .add<QV_FancyButton>({.text = text,
                                  .width = kButtonShare * options_.width,
                                  .height = kButtonHeight,
                                  .font = metrics().FONT_BOLD,
                                  .fontSize = 32,
                                  .buttonColor = color,
                                  .circleEdge = false,
                                  .callBack = action})
            .inside(panel, corner, kCardMargin);
    };
    addButton("LEARN MORE WITH\nOUR HASHTAG APP", setup().COLOR_ACCENT2, anchor::bottomLeft, openHashtagApp);
    addButton("COPY", setup().COLOR_ACCENT, anchor::bottomRight, [this] { copyAll(); });
}

void card_hashtags::copyAll() {
    // `join` puts its separator between tags only, so the first "#" is added by hand: `a` and `b`
    // become `#a #b`.
    device().shell().copyText('#' + options_.tags.join(" #"));
    showAlert({.title = "Copied all",
               .message = fillIn(translate("copied_tags"), {QString::number(options_.tags.size())}),
               .buttons = {translate("ok")}});
}

}  // namespace vl
