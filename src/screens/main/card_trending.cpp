/*
 * Draws one account on a picture card and lays everything out from the picture's face, the part
 * left once the shadow margins are taken off. The constructor fills gaps in the account's numbers
 * and hooks up the tap before it calls rebuild(), because the figures are read while the content
 * is made. createContent() places the picture, badge and name, then hands the face to addFigures()
 * for the two columns at its foot.
 */
#include "screens/main/card_trending.h"

#include <QMarginsF>

#include "core/numbers.h"
#include "core/translator.h"
#include "screens/common/account_badges.h"
#include "screens/common/account_names.h"

namespace vl {
namespace {

/// The part of the card's picture that is its shadow.
constexpr QMarginsF kShadow{22, 20, 42, 45};
constexpr double kInnerMargin = 10;
constexpr int kLongestName = 11;
constexpr int kCutName = 9;
// The middle of each line, from the bottom of the card's face.
constexpr double kNameLine = 78;
constexpr double kCaptionLine = 47;
constexpr double kFigureLine = 22;

}  // namespace

card_trending::card_trending(Options options) : Card("card_trending"), options_(std::move(options)) {
    const AccountRecord& account = options_.account;
    account.fillMissingCounts();
    account.insight().zeroMissing({metric::kLikes, metric::kComments, metric::kViews, metric::kScore});
    // The reference stays valid because it points into options_, which lives as long as the card.
    onPress(*this, [this, &account] {
        call(options_.callBack, account.username(), account.nice_name().value_or(""));
    });
    rebuild();
}

void card_trending::createContent() {
    const AccountRecord& account = options_.account;
    // At the default 216 by 241 the margins leave a face of 152 by 176.
    const QRectF face = add<Image>(appImage("card_trending_bg.png"), options_.width, options_.height)
                            .bounds()
                            .marginsRemoved(kShadow);
    addAvatar(*this, {account.username(), account.profile_picture()})
        .inside(face, anchor::topLeft, kInnerMargin);
    addVerifiedBadge(*this).inside(face, anchor::topRight, kInnerMargin).setVisible(account.is_verified());
    addText(cutName(account.displayName(), kLongestName, kCutName).toUpper(), bold(18).in(kBlack),
            oneLine(face.width() - kInnerMargin))
        .at(face.center().x(), face.bottom() - kNameLine);
    addFigures(face);
}

void card_trending::addFigures(const QRectF& box) {
    const AccountRecord& account = options_.account;
    // Each column takes half the face less half a margin: 152 / 2 - 5 = 71, centred 38 to either
    // side of the middle, so the two texts cannot meet.
    const Fit column = oneLine(box.width() / 2 - kInnerMargin / 2);
    const double left = box.center().x() - box.width() / 4;
    const double right = box.center().x() + box.width() / 4;
    addPeopleIcon(*this, kBlack).at(left, box.bottom() - kCaptionLine);
    addText(translate("social_score_title"), bold(14).in(kBlack), column)
        .at(right, box.bottom() - kCaptionLine);
    for (const auto& [x, figure] : {std::pair(left, account.metrics().count(metric::kFollowers)),
                                    std::pair(right, account.insight().count(metric::kScore))})
        addText(pretty_number(figure), bold(18).in(kBlack), column).at(x, box.bottom() - kFigureLine);
}

}  // namespace vl
