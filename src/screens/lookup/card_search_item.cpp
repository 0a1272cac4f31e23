/*
 * Builds one row of search results from a SearchResult and reports a tap on it with the account's
 * id and nice name. The constructor stores the options and then has createContent fill the row:
 * rank, picture and badge first, then the name in the space between the last two. When the result
 * has metrics, addCounts uses the same space below the name; without them the name stands alone at
 * mid-height.
 */
#include "screens/lookup/card_search_item.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "screens/common/account_badges.h"
#include "screens/common/account_names.h"

namespace vl {
namespace {

constexpr int kLongestName = 16;
constexpr int kCutName = 14;
constexpr QPointF kRankInset{20, 12};
constexpr double kPictureInset = 62;
constexpr double kGap = 20;
constexpr double kBadgeInset = 15;
// The middle of each line, from the middle of the row.
constexpr double kNameLine = -32;
constexpr double kCaptionLine = 10;
constexpr double kCountLine = 39;

QString followersText(const SearchResult& result) {
    const auto followers = result.followers();
    // A count that came as text is shown as it stands, even if the followers are marked hidden.
    // The mark matters for a number, and a missing count also reads "hidden".
    if (const QString* text = followers ? std::get_if<QString>(&*followers) : nullptr)
        return *text;
    return followers && !result.followers_hidden() ? pretty_number(std::get<double>(*followers)) : "hidden";
}

QString postsText(const TextOrNumber& posts) {
    const QString* text = std::get_if<QString>(&posts);
    // A text is parsed first, so that it gets the same format as a number; one that cannot be
    // parsed gives an empty line.
    const std::optional<double> count = text ? parseNumber(*text) : std::get<double>(posts);
    return count ? pretty_number(*count) : QString();
}

}  // namespace

card_search_item::card_search_item(Options options)
    : Card("card_search_item", Origin::Centre, identityFor(options.unique_object)),
      options_(std::move(options)) {
    onPress(*this, [this] { call(options_.callBack, options_.result.id(), options_.result.nice_name()); });
    rebuild();
}

void card_search_item::createContent() {
    const SearchResult& result = options_.result;
    const QRectF box = add<Image>(appImage("card_search_bg.png"), options_.width, options_.height)
                           .tinted(setup().COLOR_PRIMARY)
                           .bounds();
    addText(numberText(options_.index) + '.', titleFont(28))
        .anchored(anchor::topLeft)
        .at(box.topLeft() + kRankInset);
    const Node& picture =
        addAvatar(*this, {.username = result.id(), .address = result.profile_picture(), .force_update = true})
            .leftAt(box.left() + kPictureInset);
    Node& badge = addVerifiedBadge(*this).inside(box, anchor::topRight, kBadgeInset);
    const QRectF textBox(QPointF(picture.right() + kGap, box.top()), QPointF(badge.left(), box.bottom()));
    // The badge is placed and measured even when it stays hidden, so names get the same right
    // limit with or without it.
    badge.setVisible(result.is_verified());

    addText(upperAscii(cutName(result.displayName(), kLongestName, kCutName)), titleFont(28),
            oneLine(textBox.width()))
        .leftAt(textBox.left())
        .atY(result.hasMetrics() ? kNameLine : 0);
    if (result.hasMetrics())
        addCounts(textBox);
}

void card_search_item::addCounts(const QRectF& box) {
    const Fit column = oneLine(box.width() / 2);
    auto& followers =
        addText(followersText(options_.result), bold(24), column).leftAt(box.left()).atY(kCountLine);
    addPeopleIcon(*this, setup().COLOR_TEXT).at(followers.x(), kCaptionLine);
    if (const auto posts = options_.result.posts()) {
        // The middle of the right half: in a box from 0 to 300 it is 225, with 150 allowed for
        // each column.
        const double x = box.right() - box.width() / 4;
        addText(setup().POSTS, bold(20), column).at(x, kCaptionLine);
        addText(postsText(*posts), bold(24), column).at(x, kCountLine);
    }
}

}  // namespace vl
