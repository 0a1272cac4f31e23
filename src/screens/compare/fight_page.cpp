/*
 * Runs a match above a scrolling column of statistics and ties the two together through callbacks.
 * The column's card scores the fight, the match plays that script, and its hits come back through
 * makefightmove to reveal rows. A tap during play leads to gameKO(), which cuts both the match and
 * the column short. Towards the end the match asks for its screenshot, for which the column is
 * settled and the signature's place measured; gameover() then reads the winner, adds the stamps
 * and offers the final picture.
 */
#include "screens/compare/fight_page.h"

#include "engine/widgets/scroll_view.h"
#include "fight/kit/constants.h"
#include "fight/kit/globals.h"
#include "fight/match/game.h"
#include "screens/common/profile_picture.h"
#include "screens/compare/card_headtohead.h"
#include "screens/compare/fighter_names.h"
#include "screens/compare/share_card.h"

namespace vl {
namespace {

// As shares of the page's size.
constexpr double kFightWidth = 1.25;
constexpr double kFightHeight = 0.6;
constexpr double kColumnHeight = 0.7;
constexpr double kHalfRowWidth = 0.45;
/// The column reaches below the screen, so its content has room to spare.
constexpr double kSpareScrollHeight = 0.3;
constexpr double kSpareScrollUnits = 50;
/// The health bars hang from the middle of the page, and would hide a new row above this.
constexpr double kColumnBelowMiddle = 56;

constexpr double kHudFadeMs = 100;

constexpr char kWinStamp[] = "app_source_folder/ZIV/Images/Game/Plain_Win.png";
constexpr char kLoseStamp[] = "app_source_folder/ZIV/Images/Game/Plain_Lose.png";
constexpr char kDrawStamp[] = "app_source_folder/ZIV/Images/Game/UI_EndGame_TitleDraw.png";
constexpr double kStampWidth = 160;
constexpr double kDrawStampWidth = 230;
constexpr double kStampTilt = 10;
constexpr double kStampBelowColumnTop = 26;
constexpr double kStampMs = 250;

constexpr char kBalloon[] = "app_source_folder/ZIV/Images/Effect/balon_kata.png";
constexpr QSizeF kBalloonSize{180, 164};
constexpr double kBalloonScale = 1.2;
constexpr double kBalloonMs = 200;
constexpr double kBalloonStaysMs = 1000;
constexpr double kBalloonAwayMs = 50;

/// The account's own fighter, else the kind of fighter to draw for it, else nothing.
QString fighterFor(const AccountRecord& account) {
    // The account's h2h_body wins over the gender. A gender other than male or female, or none at
    // all, ends as an empty string.
    const QString gender = account.famous().value_or(FamousPerson()).gender().value_or("");
    return account.h2h_body().value_or(gender == "male" || gender == "female" ? gender : QString());
}

Node& addHudPicture(Group& parent, const AccountRecord& account) {
    // Stays transparent until the picture reports that it has finished, and then fades in.
    auto& icon = parent.add<Group>().withAlpha(0);
    const auto fadeIn = [&icon] { icon.animate(icon, {.alpha = 1, .time = kHudFadeMs}); };
    createProfileDefault(icon, account, {.force_update = true, .onFinish = fadeIn});
    return icon;
}

/// Comes down onto its place like a rubber stamp.
void addStamp(Group& parent, const QString& picture, double width, QPointF place, double tilt) {
    auto& stamp = parent.add<Image>(picture).at(place).rotated(tilt).withAlpha(0);
    // Scales the height along with the width: art of 320 by 100 asked to be 160 wide becomes 160
    // by 50.
    stamp.setSize(stamp.size() * width / stamp.width());
    stamp.setScale(2);
    stamp.animate(stamp, {.scale = 1, .alpha = 1, .time = kStampMs, .easing = Ease::InCubic});
}

}  // namespace

FightPage::FightPage(Options options)
    : options_(std::move(options)),
      columnLayer_(add<Group>()),
      matchLayer_(add<Group>()),
      names_(add<FighterNames>(options_.box)) {
    auto& backdrop = add<Rect>(options_.box.size(), kBlack).at(options_.box.center());
    backdrop.toBack();
    backdrop.onTouch([this](const Touch& touch) {
        finger_ = touch.position;
        return true;
    });
    backdrop.onTap([this] { gameKO(); });
    // The order matters: showGame() takes the fight script from the card that buildColumn() makes,
    // and attachNames() needs the match that showGame() makes.
    buildColumn();
    showGame();
    attachNames();
}

void FightPage::update(AccountRecord profile1, AccountRecord profile2) {
    options_.profile1 = std::move(profile1);
    options_.profile2 = std::move(profile2);
    buildColumn();
    attachNames();
}

QRectF FightPage::columnBox(const QRectF& page) {
    return {page.left(), page.center().y() + kColumnBelowMiddle, page.width(), kColumnHeight * page.height()};
}

void FightPage::buildColumn() {
    columnLayer_.clear();
    const QRectF box = columnBox(options_.box);
    auto& list = columnLayer_.add<ScrollView>({.size = box.size()}).at(box.center());
    // The list covers part of the backdrop, so a drag that begins on it records the finger here.
    list.listen(list.scrolled, [this](const ScrollEvent& event) {
        if (event.kind == ScrollEvent::Kind::Began)
            finger_ = event.touch.position;
    });
    // Reads card_, which is assigned only after the card has been constructed. That works because
    // the card's constructor does not call update; the first fitting is the explicit call below.
    const auto fitList = [this, &list] {
        // On a page 1000 high the column's box ends 256 below the page. The spare 0.3 * 1000 + 50
        // = 350 exceeds that, so the last row can be scrolled into view.
        list.setScrollHeight(card_->baseHeight() + kSpareScrollHeight * options_.box.height() +
                             kSpareScrollUnits);
    };
    card_ = list.add<card_headtohead>({.width = kHalfRowWidth * box.width(),
                                       .height = box.height(),
                                       .profile = options_.profile1,
                                       .otherProfile = options_.profile2,
                                       .update = fitList})
                .atX(box.width() / 2);
    fitList();
}

void FightPage::showGame() {
    const AccountRecord& first = options_.profile1;
    const AccountRecord& second = options_.profile2;
    // The match keeps the script drawn here, even when update() later replaces the column. Its
    // second argument to makefightmove is dropped, so rows revealed by hits are animated.
    match_ = &matchLayer_.add<fight::FightShow>(
        {.width = kFightWidth * options_.box.width(),
         .height = kFightHeight * options_.box.height(),
         .name1 = first.displayName(),
         .name2 = second.displayName(),
         .FIGHT = card_->getAllFightMoves(),
         .tracking1 = first.tracking(),
         .tracking2 = second.tracking(),
         .gender1 = fighterFor(first),
         .gender2 = fighterFor(second),
         .head1Image = createPlayerProfileHead(matchLayer_, first, {.force_update = true}),
         .head2Image = createPlayerProfileHead(matchLayer_, second, {.force_update = true}),
         .fightstart = [this] { hasFightStarted_ = true; },
         .makefightmove = [this](int index, bool) { card_->makefightmove(index); },
         .onScreenshotBegin = [this] { prepareScreenshot(); },
         .onScreenshot = [this](const QRectF& square) { settleForScreenshot(square); },
         .gameover = [this] { gameover(); }});
}

void FightPage::attachNames() {
    std::array<Node*, 2> pictures{};
    for (const int side : {1, 2})
        pictures[side - 1] = &addHudPicture(names_, side == 1 ? options_.profile1 : options_.profile2);
    names_.attach(*match_, {options_.profile1.displayName(), options_.profile2.displayName()}, pictures);
}

void FightPage::gameKO() {
    // A tap counts only while the fight is running: not before fightstart, not during a knockout
    // already called, and not after the end.
    if (!hasFightStarted_ || match_->KOGAME() || match_->isGameOver())
        return;
    fight::NG().audio.loadPlaySFX(fight::LOAD_BLACKHOLE);
    showBalloon(finger_);
    match_->ko_game();
    card_->ko_game();
}

/// It grows from the tip of its tail, and keeps clear of the page's edges.
void FightPage::showBalloon(QPointF tip) {
    const QSizeF size = kBalloonSize * kBalloonScale;
    // The room for the tip, from the balloon's full size of 216 by 196.8: a tip 20 from the left
    // edge moves to 108. std::clamp needs left not to exceed right, so the box must be at least
    // 216 wide.
    const QRectF room = options_.box.adjusted(size.width() / 2, size.height(), -size.width() / 2, 0);
    auto& balloon = add<Group>()
                        .at(std::clamp(tip.x(), room.left(), room.right()), std::max(tip.y(), room.top()))
                        .scaled(0.1)
                        .withAlpha(0);
    balloon_ = &balloon;
    const Node& bubble = balloon.add<Image>(kBalloon, kBalloonSize).bottomAt(0);
    balloon
        .add<QV_Text>("INSTANT FIGHT", TextStyle{.font = fight::DEFAULT_FONT, .size = 28, .color = kBlack},
                      fitted(0.8 * bubble.width(), bubble.height() / 2))
        .atY(-0.58 * bubble.height());
    animate(balloon, {.scale = kBalloonScale, .alpha = 1, .time = kBalloonMs, .easing = Ease::OutElastic});
    // Begins 1000 ms after the tap, well after the 200 ms of growing. The balloon is faded and not
    // removed, as prepareScreenshot() still uses balloon_.
    animate(balloon, {.scale = 0.1, .alpha = 0, .time = kBalloonMs, .delay = kBalloonStaysMs});
}

void FightPage::prepareScreenshot() {
    call(options_.onScreenshotBegin);
    if (!balloon_)
        return;
    // The last hit can follow the tap at once, so the balloon makes way only for the picture's own frame.
    after(kScreenshotMs - kBalloonAwayMs, [this] { balloon_->setVisible(false); });
    // Visibility is switched and not alpha, which the balloon's own animations may be changing at
    // that moment.
    after(kScreenshotMs, [this] { balloon_->setVisible(true); });
}

QPointF FightPage::signatureCentre(const QRectF& page, const QRectF& square) {
    return signatureBelow(columnBox(page).top(), square);
}

QPointF FightPage::signatureBelow(double columnTop, const QRectF& square) {
    // Subtracting the corner turns content coordinates into the picture's own: a square 400 wide
    // at (0, 100), a column top of 300 and a band of 40 give (200, 320) and then (200, 220).
    return QPointF(square.center().x(), columnTop + card_headtohead::bandHeight() / 2) - square.topLeft();
}

/// The picture shows the column at rest, whatever was still on its way in, and is signed in the band where
/// it now lies: the user may have scrolled the column.
void FightPage::settleForScreenshot(const QRectF& square) {
    // Comes first, so that the rows have left the band before the signature's place in it is
    // taken.
    card_->settle();
    signatureCentre_ = signatureBelow(card_->localToContent({0, 0}).y(), square);
}

void FightPage::gameover() {
    // Stored before addStamps(), which chooses the stamps by it.
    winner_ = match_->FIGHT().WINNER;
    addStamps();
    offerFinalHit(*this, *match_, signatureCentre_);
}

void FightPage::addStamps() {
    const QRectF column = columnBox(options_.box);
    const QPointF middle(column.center().x(), column.top() + kStampBelowColumnTop);
    if (winner_ == fight::FightScript::kTie)
        return addStamp(*this, kDrawStamp, kDrawStampWidth, middle, 0);
    // Half the width of a half row, so each stamp is centred over its own account's cells: in a
    // column 400 wide the halves are 180 wide and the stamps sit 90 either side of the middle.
    const QPointF toRight(kHalfRowWidth * column.width() / 2, 0);
    addStamp(*this, winner_ == 1 ? kWinStamp : kLoseStamp, kStampWidth, middle - toRight, -kStampTilt);
    addStamp(*this, winner_ == 2 ? kWinStamp : kLoseStamp, kStampWidth, middle + toRight, kStampTilt);
}

}  // namespace vl
