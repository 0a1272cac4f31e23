/*
 * Lays out a title, a subtitle and rows of tappable pills, then draws a background just tall
 * enough for them. The pills flow from left to right and wrap at the card's edge, until a further
 * row would pass the height limit. Each update() replaces the items and repeats the whole layout,
 * and a tap hands the pill's tag to the owner.
 */
#include "screens/tracking/card_deltaItems.h"

#include "core/colors.h"
#include "core/setup.h"
#include "screens/common/account_names.h"
#include "screens/common/change_badge.h"

namespace vl {
namespace {

constexpr double kBorder = 10;
constexpr double kTextMargin = 20;
constexpr double kTitleBarHeight = 35;
/// Kept clear of a subtitle that is aligned to the right, for the owner's arrow.
constexpr double kCornerRoom = 55;
constexpr double kPillHeight = 40;
constexpr double kPillRadius = 25;
constexpr double kPillFontSize = 18;
constexpr double kGap = 8;
/// Of the row that found no room, the card gives this much back.
constexpr double kUnusedRowRefund = 33;
constexpr int kLongestName = 39;
constexpr int kCutNameLength = 37;

}  // namespace

card_deltaItems::card_deltaItems(Options options)
    : Card("card_deltaItems", Origin::Top), options_(std::move(options)) {
    rebuild();
}

void card_deltaItems::update(std::vector<Item> items) {
    options_.items = std::move(items);
    rebuild();
}

void card_deltaItems::createContent() {
    const double textWidth = options_.width - 2 * kTextMargin;
    titleLabel_ = &add<RefreshingTitle>(options_.title, titleFont(28).aligned(Align::Left),
                                        QSizeF(textWidth, kTitleBarHeight))
                       .atY(kBorder + kTitleBarHeight / 2);
    const auto& subtitle =
        addText(options_.subtitle, light(22).aligned(leading()), wrapped(textWidth - kCornerRoom))
            .leftAt(-textWidth / 2)
            .topAt(kBorder + kTitleBarHeight);

    // The first row's centre lies a gap and half a pill below the subtitle.
    double height = addPills(subtitle.bottom() + kGap + kPillHeight / 2, subtitle.bottom());
    if (height > options_.height)
        height -= kUnusedRowRefund;
    // The background's height is known only once the pills are placed, so it is added last and
    // must then be sent behind them.
    auto& background = addBackground({options_.width, height + kBorder});
    background.setFill(setup().COLOR_PRIMARY);
    background.toBack();
}

// `rowLine` is the vertical centre of the current row and `cursor` the right edge of the last pill
// in it. Both move on together with `height` when a row is full.
double card_deltaItems::addPills(double rowLine, double heightSoFar) {
    const double rowStart = -options_.width / 2 + kBorder;
    double height = heightSoFar + kPillHeight + 2 * kGap;
    double cursor = rowStart;
    for (const Item& item : options_.items) {
        // A pill has to be built before its width is known, so it is first made and then placed,
        // or removed if no row is left for it.
        auto& pill = addPill(item, &item == &options_.items.front());
        if (cursor + pill.width() + 2 * kGap > options_.width / 2) {
            cursor = rowStart;
            rowLine += kPillHeight + kGap;
            height += kPillHeight + kGap;
            // With a limit of 450, a card at 410 that starts another row comes to 458, which is
            // over 442, so the pill goes and the loop ends. The 458 is returned with the unused
            // row in it, and createContent() takes 33 off.
            if (height > options_.height - kGap) {
                pill.clean();
                break;
            }
        }
        cursor = pill.leftAt(cursor + kGap).atY(rowLine).right();
    }
    return height;
}

Placed<Group>& card_deltaItems::addPill(const Item& item, bool showsSuffix) {
    const QString name = cutName(item.niceName, kLongestName, kCutNameLength);
    const QString value =
        (item.change ? changeText(*item.change) : "0") + (showsSuffix ? ' ' + item.suffix : QString());
    const TextStyle style = bold(kPillFontSize);

    auto& pill = add<Group>();
    // Three borders of 10 go round the text: one at each end and one between the name and the
    // value.
    const auto& body = pill.add<RoundedRect>(measureText(name + value, style).width() + 3 * kBorder,
                                             kPillHeight, kPillRadius, highlightColor(setup().COLOR_PRIMARY));
    pill.add<Text>(name, style).inside(body, anchor::left, kBorder);
    pill.add<Text>(value, item.change ? style.in(changeColor(*item.change)) : style)
        .inside(body, anchor::right, kBorder);
    // The tag is copied, so the handler doesn't depend on `options_.items`, which update()
    // replaces.
    onPress(pill, [this, tag = item.tag] { call(options_.callBack, tag); });
    return pill;
}

}  // namespace vl
