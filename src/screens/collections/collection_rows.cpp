/*
 * Builds the rows of a ranked list. The base constructor draws the rank on the left and, if the
 * account has metrics, the ranking figure on the right; the derived constructors then fill the
 * room between them, which middle() gives. Positions are measured from the row's centre, so left
 * and upper ones are negative. The collection decides the kind of figure through its ranking key,
 * and addFigureMark() and figureText() both branch on that key, so a new kind of ranking may need
 * a case in each.
 */
#include "screens/collections/collection_rows.h"

#include "core/numbers.h"
#include "core/remote_image.h"
#include "core/setup.h"
#include "data/collection_lists.h"
#include "screens/common/account_badges.h"
#include "screens/common/account_names.h"

namespace vl {
namespace {

constexpr double kRankWidth = 88;
constexpr double kFigureWidth = 120;
constexpr double kGap = 12;
constexpr double kArrowSide = 20;
// The middle of each line, from the middle of the row.
constexpr double kUpperLine = -16;
constexpr double kLowerLine = 18;

constexpr int kLongestName = 17;
constexpr int kCutName = 15;
constexpr int kLongestPostText = 79;
constexpr int kCutPostText = 77;
/// Of the row's width, for a name or a post's text.
constexpr double kTextShare = 0.55;
/// The height of the verified badge, in font sizes of the name.
constexpr double kBadgeHeight = 1.2;

constexpr double kPostPictureSide = 76;
constexpr double kPostAuthorLine = -26;
constexpr double kPostTextLine = 18;
constexpr double kPostTextHeight = 46;

constexpr double kUnshownScale = 0.1;
constexpr double kShowMs = 300;
constexpr double kHideMs = 200;

// Falls back to the username when the nice name is missing or empty. A name of 17 characters stays
// whole, while one of 18 is cut to 15 and the dots.
QString shownName(const AccountSummary& account) {
    const QString niceName = account.nice_name().value_or("");
    return upperAscii(cutName(niceName.isEmpty() ? account.username() : niceName, kLongestName, kCutName));
}

QString shownPostText(const PostRecord& post) {
    // The pair "\r\n" is replaced first; otherwise each such line break would leave two spaces.
    const QString oneLine =
        post.text().value_or("").replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
    return upperAscii(cutName(oneLine, kLongestPostText, kCutPostText));
}

QString rankChangeText(std::optional<double> change) {
    if (!change)
        return "+";
    return *change == 0 ? "-" : numberText(*change);
}

// Changes are stored as fractions: 0.0512 becomes 5.12 with a percent sign. Hidden followers are
// masked only when followers are the ranking figure.
QString figureText(const AccountSummary& account, const QString& key, double value) {
    if (key == kChangeKey)
        return numberText(round_decimal(value * 100, 2)) + '%';
    if (key == kZScore)
        return numberText(round_decimal(value, 2));
    return key == metric::kFollowers && account.followers_hidden() ? "hidden" : pretty_number(value);
}

}  // namespace

CollectionRow::CollectionRow(const QString& className, Options options)
    : View(className), options_(std::move(options)) {
    noteHiddenFollowers(account());
    const QRectF box = add<Rect>(options_.width, kHeight, kClear).bounds();
    addRank(box.left() + kRankWidth / 2);
    // Without metrics the right side stays empty, but middle() still keeps its width free, so the
    // columns of all rows line up.
    if (account().hasMetrics())
        addFigure(box.right() - kFigureWidth / 2);
}

void CollectionRow::show() {
    setScale(kUnshownScale);
    animate(*this, {.scale = 1, .time = kShowMs, .easing = Ease::OutBack});
}

void CollectionRow::hide() {
    animate(*this, {.scale = kUnshownScale, .time = kHideMs, .easing = Ease::InSine, .onComplete = [this] {
                        clean();
                    }});
}

// For a row 640 wide this runs from -320 + 88 = -232 to 320 - 120 = 200.
QRectF CollectionRow::middle() const {
    return centred({options_.width, kHeight}).adjusted(kRankWidth, 0, -kFigureWidth, 0);
}

void CollectionRow::addRank(double x) {
    addText('#' + numberText(options_.index), titleFont(26), oneLine(kRankWidth - kGap)).at(x, kUpperLine);

    const auto change = account().rankChange(options_.collection.id());
    // A missing change does not equal 0, so it gets the colour of a gain of 1, in keeping with its
    // "+". The arrow points down only for a negative change; for none or zero it points up.
    const Color color = change == 0 ? setup().COLOR_SUBTEXT : changeColor(change.value_or(1));
    // The arrow ends at the column's middle and the text starts 2 to its right, which leaves the
    // text half the column less half a gap: 44 - 6 = 38.
    const Node& arrow = addArrow(color, change.value_or(0) < 0).rightAt(x).atY(kLowerLine);
    addText(rankChangeText(change), bold(18).in(color), oneLine(kRankWidth / 2 - kGap / 2)).rightOf(arrow, 2);
}

void CollectionRow::addFigure(double x) {
    const QString key = rankingKeyOf(options_.collection);
    // An account without a ranking value is shown with 0.
    const double value = rankingValue(account(), options_.collection).value_or(0);
    addFigureMark(key, value).setPosition({x, kUpperLine});
    addText(figureText(account(), key, value), bold(24), oneLine(kFigureWidth - kGap)).at(x, kLowerLine);
}

Node& CollectionRow::addFigureMark(const QString& key, double value) {
    if (key == metric::kFollowers)
        return addPeopleIcon(*this, setup().COLOR_SUBTEXT);
    if (key == kChangeKey)
        return addArrow(changeColor(value), value < 0);
    // Keys without a sign of their own are shown as text, the key itself in capitals.
    return addText(key == kZScore ? "Z SCORE" : upperAscii(key), bold(16).in(setup().COLOR_SUBTEXT),
                   oneLine(kFigureWidth - kGap));
}

// The picture points up as it is, so half a turn makes it point down.
Placed<Image>& CollectionRow::addArrow(Color color, bool pointsDown) {
    return add<Image>(appImage("diff_icon.png"), kArrowSide).tinted(color).rotated(pointsDown ? 180 : 0);
}

void CollectionRow::addIdentity(QPointF start, double right, double radius, double fontSize) {
    const Node& picture = addAvatar(*this, {.username = account().username(),
                                            .address = account().profile_picture(),
                                            .radius = radius,
                                            .force_update = true})
                              .at(start.x() + radius, start.y());
    const double badgeHeight = account().is_verified() ? kBadgeHeight * fontSize : 0;
    // The badge's share is taken off before the name is laid out, so that it fits behind the name.
    // In a user row 640 wide the picture ends at -232 + 72 = -160, which leaves 200 + 160 - 12 =
    // 348, or 319.2 with a badge of 1.2 * 24 = 28.8. Both are below the cap of 0.55 * 640 = 352.
    const double room = std::min(right - picture.right() - kGap - badgeHeight, kTextShare * options_.width);
    const Node& name = addText(shownName(account()), bold(fontSize), oneLine(room)).rightOf(picture, kGap);
    if (account().is_verified()) {
        auto& badge = addVerifiedBadge(*this);
        badge.scaled(badgeHeight / badge.height()).rightOf(name, kGap / 2);
    }
}

card_collectionUser::card_collectionUser(Options options)
    : CollectionRow("card_collectionUser", std::move(options)) {
    addIdentity({middle().left(), 0}, middle().right(), 36, 24);
}

card_collectionPost::card_collectionPost(Options options)
    : CollectionRow("card_collectionPost", std::move(options)) {
    // An account without a top post gets an empty record, so the row still shows its identity.
    const PostRecord post = account().toppost().value_or(PostRecord());
    QRectF box = middle();
    if (const QString address = post.image_url().value_or(""); !address.isEmpty()) {
        auto& picture = add<RoundedRect>(kPostPictureSide, kPostPictureSide, 8).rightAt(box.right());
        new_remote_image(picture, {.address = address, .fileName = post.id() + ".png", .force_update = true});
        // The box must shrink before the identity and the text are added, as both take their room
        // from it.
        box.setRight(picture.left() - kGap);
    }
    addIdentity({box.left(), kPostAuthorLine}, box.right(), 16, 19);
    // In a row 640 wide the box is 432 without a picture, so the cap of 352 applies; with one it
    // is 432 - 76 - 12 = 344, and the box itself is the limit.
    addText(shownPostText(post), regular(17).in(setup().COLOR_SUBTEXT).aligned(Align::Left),
            fitted(std::min(box.width(), kTextShare * width()), kPostTextHeight))
        .leftAt(box.left())
        .atY(kPostTextLine);
}

}  // namespace vl
