/*
 * Builds the head of the account screen: picture, name, a row of counts, today's gain and, except
 * on the share image, a stack of sections below. panel_ is the rectangle in use so far.
 * createContent() starts it from the background's bounds, the sections call extendBy() to claim
 * strips under it, and the background gets the final height at the end; the order of those calls
 * is therefore the order on screen.
 */
#include "screens/profile/card_profile.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "core/text_fitting.h"
#include "core/texts.h"
#include "data/collection_lists.h"
#include "data/insights.h"
#include "kit/buttons/QV_FancyButton.h"
#include "screens/collections/card_badges.h"
#include "screens/common/account_badges.h"
#include "screens/common/change_badge.h"
#include "screens/common/profile_picture.h"
#include "screens/profile/edition_wording.h"
#include "screens/profile/fame_suggestion.h"
#include "screens/tracking/overlay_privateAccount.h"

namespace vl {
namespace {

constexpr double kPictureRadius = 72;
constexpr double kRingSide = 150;
constexpr double kHeadSize = 120;
constexpr QSizeF kAuraSize{129.5, 23};
constexpr QSizeF kInactiveSize{98, 84};

constexpr double kNameTop = 47;
constexpr double kNameHeight = 70;
constexpr double kNameSize = 34;
constexpr double kCountHeight = 30;
constexpr double kCountSize = 18;
constexpr double kPostsSlotSaving = 30;
/// Up to here a count is shown whole; a larger one can be tapped for its exact figure.
constexpr double kLargestPlainCount = 1000;
/// A channel's feed holds this many videos, so that a count of exactly as many tells nothing.
constexpr double kFeedLength = 15;

constexpr int kLongestBio = 250;
constexpr double kBioHeight = 140;
constexpr double kFamousBioHeight = 160;
constexpr double kBioInset = 30;
constexpr double kBioGap = 10;

constexpr double kFactsHeight = 340;
constexpr double kFactHeight = 72;
constexpr double kFactIconSide = 68;
constexpr QSizeF kPaperShape{950, 294};

constexpr double kBadgesHeight = 100;

constexpr double kStampHeight = 50;
/// The turned stamp takes the place of a missing bio, and otherwise has this much room below the bio.
constexpr double kStampRoom = 150;
/// On the share image it has only the strip above the name.
constexpr double kSharedStampScale = 0.45;

TextStyle bioStyle() {
    return regular(22).in(Color::rgb(150, 150, 150)).aligned(Align::Left);
}

/// Goes there and back without end, in `out.time` each way.
void swing(Node& node, Motion out, Motion back) {
    // The callbacks hold out and back by value, because these parameters are gone when the motion
    // ends, and node by reference, so the node has to outlive its motion. Setting onComplete on
    // copies keeps out and back free of callbacks as they go round.
    Motion first = out;
    first.onComplete = [&node, out, back] {
        Motion second = back;
        second.time = out.time;
        second.onComplete = [&node, out, back] { swing(node, out, back); };
        node.animate(node, second);
    };
    node.animate(node, first);
}

}  // namespace

/// One slot of the row of counts.
struct card_profile::Count {
    QString text;
    double change = 0;
    /// The figure that a tap shows in full, and the title that it then has.
    double exact = 0;
    QString title;
};

card_profile::card_profile(Options options)
    : Card("card_profile", Origin::Top), options_(std::move(options)) {
    rebuild();
}

void card_profile::update(AccountRecord profile) {
    options_.profile = std::move(profile);
    // A height given to the constructor lasts only until the first update.
    options_.height = Options().height;
    rebuild();
    resize(0);
}

void card_profile::createContent() {
    // Has to come before DayChanges and addCounts() read the account.
    account().fillMissingCounts();

    auto& background = addBackground({options_.width, options_.height});
    panel_ = background.bounds();
    const QRectF picture = addPicture();
    if (!options_.fromLocal && account().insight().dead_lvl() > 0)
        add<Image>(appImage("inactive_icon.png"), kInactiveSize).inside(picture, anchor::bottomRight);

    const double textLeft = picture.right() + kCardPadding;
    const double textWidth = panel_.right() - kCardPadding - textLeft;
    const DayChanges changes(account());
    addTodaysGain(changes);
    addName({textLeft, kNameTop, textWidth, kNameHeight});
    addCounts({textLeft, picture.bottom() - kCountHeight, textWidth, kCountHeight}, changes);

    if (!options_.shareUI)
        addSections(picture.bottomLeft() + QPointF(0, kBioGap));
    else if (account().is_private())
        addPrivateStamp().scaled(kSharedStampScale).topAt(0).leftAt(textLeft);
    // The background was added first, to lie behind the rest, but its height is known only now.
    background.setHeight(panel_.height());
}

void card_profile::addSections(QPointF bioCorner) {
    const auto famous = account().famous();
    // The most that a bio may take, and what is kept free without one. For an account that is not
    // famous, a bio that measures 90 takes 90, one of 200 is fitted into 140, and a missing one
    // still leaves 140.
    double bioHeight = famous ? kFamousBioHeight : kBioHeight;
    const auto bio = account().bio();
    if (bio) {
        const QString text = ellipsized(*bio, kLongestBio);
        const double width = options_.width - 2 * kBioInset;
        bioHeight = std::min(bioHeight, get_text_height(text, bioStyle(), width));
        addText(text, bioStyle(), fitted(width, bioHeight)).anchored(anchor::topLeft).at(bioCorner);
    }
    extendBy(bioHeight);

    // The stamp's middle is 75 above the bottom. With a bio that is the middle of a new strip of
    // 150; without one nothing is added, and the stamp lies in the space kept free for the bio.
    if (account().is_private())
        addPrivateStamp().atY(extendBy(bio ? kStampRoom : 0).bottom() - kStampRoom / 2);
    if (famous)
        addFamousFacts(*famous, extendBy(kFactsHeight).bottom());
    if (const auto lists = collectionsOf(storedCollections(), account().username()); !lists.empty()) {
        add<card_badges>({.collections = lists, .width = options_.width, .height = kBadgesHeight})
            .topAt(extendBy(kBadgesHeight).top());
    }
    add<FameSuggestion>(account()).inside(extendBy(FameSuggestion::kHeight), anchor::bottomLeft,
                                          kCardPadding);
}

QRectF card_profile::extendBy(double height) {
    // From a bottom of 200, a height of 100 gives the strip from 200 to 300 and leaves the bottom
    // at 300. A height of 0 gives an empty strip at the present bottom and changes nothing.
    const QRectF room(panel_.left(), panel_.bottom(), panel_.width(), height);
    panel_.setBottom(room.bottom());
    return room;
}

QRectF card_profile::addPicture() {
    auto& picture =
        createProfileDefault(*this, account(),
                             {.radius = kPictureRadius, .ringSize = kRingSide, .force_update = true})
            .inside(panel_, anchor::topLeft, kCardPadding);
    if (account().head_icon())
        addFighterHead(picture);
    // The picture keeps its place even when a fighter's head hides it, so the layout around it is
    // the same in both cases.
    return picture.bounds();
}

void card_profile::addFighterHead(Node& picture) {
    auto& fighter = add<Group>().at(picture.position());
    auto& aura = fighter.add<Image>("app_source_folder/ZIV/Images/Game/aura_indicator.png", kAuraSize);
    const Shape& head =
        createPlayerProfileHead(fighter, account(), {.size = kHeadSize, .force_update = true});
    // Half the smaller height below the middle: a head of 120 over a picture of 150 puts the aura
    // at 60.
    aura.atY(std::min(head.height(), picture.height()) / 2);
    // The two cycles differ in length but touch different properties, scale and alpha, so they can
    // run side by side.
    swing(aura, {.xScale = 1.2, .yScale = 0.8, .time = 700}, {.scale = 1});
    swing(aura, {.alpha = 0.5, .time = 1500}, {.alpha = 1});

    picture.setVisible(false);
    // A separate clear area takes the taps, as the picture and the fighter are hidden in turn. The
    // picture takes on the fighter's visibility and the fighter then becomes the opposite of the
    // picture, so exactly one of them shows.
    add<Rect>(picture.size(), kClear).at(picture.position()).onTap([&picture, &fighter] {
        picture.setVisible(fighter.isVisible());
        fighter.setVisible(!picture.isVisible());
    });
}

void card_profile::addName(const QRectF& box) {
    double width = box.width();
    if (account().is_verified()) {
        addVerifiedBadge(*this).inside(panel_, anchor::topRight, kCardPadding);
        // The badge stands in the corner to the right of the name, so the name gives up that much
        // width.
        width -= kVerifiedBadgeSize.width();
    }
    addText(account().displayName().toUpper(), bold(kNameSize).aligned(Align::Left),
            fitted(width, box.height()))
        .inside(box, anchor::left);
}

void card_profile::addTodaysGain(const DayChanges& changes) {
    const EditionWording words = wording();
    const double gain = changes.ofPosts(words.gainMetric);
    if (gain == 0)
        return;
    // The place of the verified badge is left free whether or not the account has one.
    auto& badge = addChangeBadge(*this, {.change = gain,
                                         .form = ChangeForm::GroupedWhileSmall,
                                         .suffix = ' ' + words.gainMetric + " today"})
                      .topAt(kCardPadding)
                      .rightAt(panel_.right() - 2 * kCardPadding - kVerifiedBadgeSize.width());
    addToolTip(badge, "Recent " + firstToUpper(words.gainPost) + ' ' + firstToUpper(words.gainMetric),
               QString("Your most recent %1s gained %2 %3 so far today!")
                   .arg(words.gainPost, numberText(std::trunc(gain)), words.gainMetric));
}

void card_profile::addCounts(const QRectF& row, const DayChanges& changes) {
    const Metrics counts = account().metrics();
    // A tracked account's changes are on its dashboard.
    const auto change = [&](const char* key) { return account().tracking() ? 0 : changes.ofCount(key); };
    double left = row.left();
    // Three slots fill the row exactly, because the 30 saved on the first pays for two gaps of 15.
    // A row of 300 gives 70, 15, 100, 15 and 100.
    const auto nextSlot = [&](double saving = 0) {
        const QRectF slot(left, row.top(), row.width() / 3 - saving, row.height());
        left = slot.right() + kPostsSlotSaving / 2;
        return slot;
    };

    // When this count is skipped, nextSlot() is not called for it, so the followers move up to the
    // left end of the row.
    if (const double posts = counts.count(metric::kPosts); !setup().isYoutube() || posts != kFeedLength) {
        addCount({pretty_comma(posts) + ' ' + setup().POSTS.toLower(), change(metric::kPosts)},
                 nextSlot(kPostsSlotSaving));
    }

    const double followers = counts.count(metric::kFollowers);
    const QString fans = setup().FOLLOWERS_ABRV.toLower();
    // A hidden count keeps exact at 0, so there is nothing to tap.
    addCount(account().followers_hidden() ? Count{fans + " hidden", change(metric::kFollowers)}
                                          : Count{pretty_number(followers) + ' ' + fans,
                                                  change(metric::kFollowers), followers, "Follower Count"},
             nextSlot());

    const double views = counts.count(metric::kViews);
    const double following = counts.count(metric::kFollowing);
    addCount(setup().isYoutube() ? Count{pretty_number(views) + " views", 0, views, "Views Count"}
                                 : Count{pretty_comma(following) + " following", change(metric::kFollowing),
                                         following, "Following Count"},
             nextSlot());
}

void card_profile::addCount(const Count& count, const QRectF& slot) {
    const auto& text = addText(count.text, bold(kCountSize), oneLine(slot.width())).inside(slot);
    if (count.change != 0) {
        addChangeBadge(*this, {.change = count.change, .form = ChangeForm::Grouped, .width = slot.width()})
            .above(text)
            .rightAt(text.right());
    }
    if (count.exact <= kLargestPlainCount)
        return;
    // The clear area covers the whole slot and not just the text. A count of 1000 has none, one of
    // 1001 does.
    addToolTip(add<Rect>(slot.size(), kClear).inside(slot), count.title, pretty_comma(count.exact),
               TipAlert::Kit);
}

Placed<Group>& card_profile::addPrivateStamp() {
    // The outline and the button are in one group so that they turn together and the caller can
    // scale and place the stamp as a whole.
    auto& stamp = add<Group>();
    const auto& button =
        stamp.add<QV_FancyButton>({.text = "PRIVATE account. Learn more",
                                   .width = 0.8 * options_.width,
                                   .height = kStampHeight,
                                   .fontSize = 32,
                                   .textColor = setup().COLOR_TEXT,
                                   .buttonColor = setup().COLOR_SECONDARY,
                                   .circleEdge = false,
                                   .callBack = [this] { present<overlay_privateAccount>(*this, {}); }});
    stamp.add<RoundedRect>(button.size(), kCardRadius, kClear).setStroke(setup().COLOR_RED, 3);
    return stamp.rotated(-10);
}

void card_profile::addFamousFacts(const FamousPerson& person, double bottom) {
    // Counts rows up from the bottom: with bottom at 500, row(1) runs from 428 to 500 and row(4)
    // from 212 to 284.
    const auto row = [&](int fromBottom) {
        return QRectF(panel_.left(), bottom - fromBottom * kFactHeight, options_.width, kFactHeight);
    };
    const double half = options_.width / 2;

    // The birthday has the rest of the section, for its strip of paper.
    QRectF first = row(4);
    // Moves only the top edge. Four rows of 72 take 288 of the 340, so the first gets the other 52
    // as well and is 124 high.
    first.setTop(bottom - kFactsHeight);
    add<Image>(appImage("paper_tear.png"), kPaperShape * (options_.width / kPaperShape.width()))
        .inside(first);
    addFact("Birthday", person.birthday(), "icon_birthday.png", first, kBlack);
    addFact("Birthplace", person.birthplace(), "icon_location.png", row(3));
    addFact("Birth Sign", person.sign(), "icon_sign.png", row(2).adjusted(0, 0, -half, 0));
    addFact("Age", person.age(), "icon_age.png", row(2).adjusted(half, 0, 0, 0));
    addFact("Profession", person.profession(), "icon_job.png", row(1));
}

void card_profile::addFact(const QString& caption, const std::optional<QString>& value, const QString& icon,
                           const QRectF& box, std::optional<Color> ink) {
    const auto& picture = add<Image>(appImage(icon), kFactIconSide)
                              .tinted(setup().COLOR_ACCENT)
                              .inside(box, anchor::left, kCardPadding);
    const double left = picture.right() + kCardPadding;
    // Caption and value meet near the middle of the box: the caption ends 6 above it and the value
    // begins 4 above it.
    const double captionBottom = box.center().y() - 6;
    addText(caption, regular(18).in(ink ? ink->withAlpha(0.6) : setup().COLOR_SUBTEXT))
        .leftAt(left)
        .bottomAt(captionBottom);
    // A missing value leaves an empty text, so its caption and icon still stand.
    addText(value.value_or(QString()), bold(28).in(ink.value_or(setup().COLOR_TEXT)),
            oneLine(box.right() - kCardPadding - left))
        .leftAt(left)
        .topAt(captionBottom + 2);
}

}  // namespace vl
