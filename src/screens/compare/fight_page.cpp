#include "screens/compare/fight_page.h"

#include "engine/widgets/scroll_view.h"
#include "fight/kit/constants.h"
#include "fight/kit/globals.h"
#include "fight/match/game.h"
#include "screens/common/account_names.h"
#include "screens/common/profile_picture.h"
#include "screens/compare/card_headtohead.h"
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

constexpr double kNameSize = 15;
constexpr double kNameWidth = 220;
// As the collection lists cut them: a longer name would shrink past reading.
constexpr int kLongestName = 17;
constexpr int kCutName = 15;
constexpr QSizeF kNamePadding{18, 8};
constexpr double kNameGap = 6;
constexpr double kHudFadeMs = 100;
constexpr double kShareCardDelayMs = 500;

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
    const QString gender = account.famous().value_or(FamousPerson()).gender().value_or("");
    return account.h2h_body().value_or(gender == "male" || gender == "female" ? gender : QString());
}

/// On a dark plate, so that it can be read on every stage. The match shows it once play begins, and moves
/// the label; the plate inside it can step aside to stay on the page.
Group& addNameLabel(Group& parent, const AccountRecord& account) {
    auto& label = parent.add<Group>().hidden();
    auto& plate = label.add<Group>();
    const Node& text = plate.add<QV_Text>(cutName(account.displayName(), kLongestName, kCutName).toUpper(),
                                          bold(kNameSize).in(kWhite), oneLine(kNameWidth));
    plate.add<RoundedRect>(text.size() + kNamePadding, qInf(), kBlack.withAlpha(0.75)).toBack();
    return label;
}

Node& addHudPicture(Group& parent, const AccountRecord& account) {
    auto& icon = parent.add<Group>().withAlpha(0);
    const auto fadeIn = [&icon] { icon.animate(icon, {.alpha = 1, .time = kHudFadeMs}); };
    createProfileDefault(icon, account, {.force_update = true, .onFinish = fadeIn});
    return icon;
}

/// How far a box moves sideways to lie on the page.
double intoPage(const QRectF& box, const QRectF& page) {
    return std::max(page.left() - box.left(), 0.0) + std::min(page.right() - box.right(), 0.0);
}

/// How far each of the two name plates moves sideways to lie on the page and, when both are shown, apart:
/// where they meet, each gives way by half.
std::array<double, 2> namePlateShifts(const std::array<QRectF, 2>& plates, const QRectF& page,
                                      bool areBothShown) {
    std::array shifts{intoPage(plates[0], page), intoPage(plates[1], page)};
    const auto placed = [&](size_t side) { return plates[side].translated(shifts[side], 0); };
    const QMarginsF gap(kNameGap / 2, 0, kNameGap / 2, 0);
    if (!areBothShown || !(placed(0) + gap).intersects(placed(1) + gap))
        return shifts;
    const size_t left = placed(0).center().x() <= placed(1).center().x() ? 0 : 1;
    const size_t right = 1 - left;
    const double overlap = placed(left).right() + kNameGap - placed(right).left();
    shifts[left] -= overlap / 2;
    shifts[right] += overlap / 2;
    // A plate pushed off the page takes the other one with it.
    const double back = std::max(page.left() - placed(left).left(), 0.0) +
                        std::min(page.right() - placed(right).right(), 0.0);
    shifts[left] += back;
    shifts[right] += back;
    return shifts;
}

/// Comes down onto its place like a rubber stamp.
void addStamp(Group& parent, const QString& picture, double width, QPointF place, double tilt) {
    auto& stamp = parent.add<Image>(picture).at(place).rotated(tilt).withAlpha(0);
    stamp.setSize(stamp.size() * width / stamp.width());
    stamp.setScale(2);
    stamp.animate(stamp, {.scale = 1, .alpha = 1, .time = kStampMs, .easing = Ease::InCubic});
}

}  // namespace

FightPage::FightPage(Options options)
    : options_(std::move(options)),
      columnLayer_(add<Group>()),
      matchLayer_(add<Group>()),
      nameLayer_(add<Group>()) {
    auto& backdrop = add<Rect>(options_.box.size(), kBlack).at(options_.box.center());
    backdrop.toBack();
    backdrop.onTouch([this](const Touch& touch) {
        finger_ = touch.position;
        return true;
    });
    backdrop.onTap([this] { gameKO(); });
    buildColumn();
    showGame();
    attachNames();
    // After the match's own frame, which has just put the labels over the heads.
    onFrame([this] { keepNamesOnPage(); });
}

void FightPage::update(AccountRecord profile1, AccountRecord profile2) {
    options_.profile1 = std::move(profile1);
    options_.profile2 = std::move(profile2);
    buildColumn();
    attachNames();
}

QRectF FightPage::columnBox() const {
    const QRectF& page = options_.box;
    return {page.left(), page.center().y() + kColumnBelowMiddle, page.width(), kColumnHeight * page.height()};
}

void FightPage::buildColumn() {
    columnLayer_.clear();
    const QRectF box = columnBox();
    auto& list = columnLayer_.add<ScrollView>({.size = box.size()}).at(box.center());
    list.listen(list.scrolled, [this](const ScrollEvent& event) {
        if (event.kind == ScrollEvent::Kind::Began)
            finger_ = event.touch.position;
    });
    const auto fitList = [this, &list] {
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
         .gameover = [this] { gameover(); }});
}

void FightPage::attachNames() {
    nameLayer_.clear();
    names_.clear();
    for (const int side : {1, 2}) {
        const AccountRecord& account = side == 1 ? options_.profile1 : options_.profile2;
        Group& name = addNameLabel(nameLayer_, account);
        names_.push_back(&name);
        Node& picture = addHudPicture(nameLayer_, account);
        name.keep(picture);
        match_->attachNameToPlayer(side, name, &picture);
    }
}

/// A fighter at the wall has its head near the page's edge, and half its name would be cut off; two fighters
/// close together would have their names one over the other.
void FightPage::keepNamesOnPage() {
    if (names_.size() != 2 || !names_[0] || !names_[1])
        return;
    std::array<QRectF, 2> plates;
    for (size_t side = 0; side < 2; ++side) {
        const Node& plate = names_[side]->child(0);
        plates[side] = plate.bounds().translated(names_[side]->position() - QPointF(plate.x(), 0));
    }
    const bool areBothShown = names_[0]->isVisible() && names_[1]->isVisible();
    const std::array shifts = namePlateShifts(plates, options_.box, areBothShown);
    for (size_t side = 0; side < 2; ++side) {
        Node& plate = names_[side]->child(0);
        if (plate.x() != shifts[side])
            plate.setX(shifts[side]);
    }
}

void FightPage::gameKO() {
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
    animate(balloon, {.scale = 0.1, .alpha = 0, .time = kBalloonMs, .delay = kBalloonStaysMs});
}

void FightPage::prepareScreenshot() {
    call(options_.onScreenshotBegin);
    if (!balloon_)
        return;
    // The last hit can follow the tap at once, so the balloon makes way only for the picture's own frame.
    after(kScreenshotMs - kBalloonAwayMs, [this] { balloon_->setVisible(false); });
    after(kScreenshotMs, [this] { balloon_->setVisible(true); });
}

void FightPage::gameover() {
    winner_ = match_->FIGHT().WINNER;
    addStamps();
    const Picture finalHit = match_->getShareScreenshot();
    if (finalHit && saveShareCard(finalHit))
        after(kShareCardDelayMs, [this, finalHit] { add<ShareCard>(finalHit); });
}

void FightPage::addStamps() {
    const QRectF column = columnBox();
    const QPointF middle(column.center().x(), column.top() + kStampBelowColumnTop);
    if (winner_ == fight::FightScript::kTie)
        return addStamp(*this, kDrawStamp, kDrawStampWidth, middle, 0);
    const QPointF toRight(kHalfRowWidth * column.width() / 2, 0);
    addStamp(*this, winner_ == 1 ? kWinStamp : kLoseStamp, kStampWidth, middle - toRight, -kStampTilt);
    addStamp(*this, winner_ == 2 ? kWinStamp : kLoseStamp, kStampWidth, middle + toRight, kStampTilt);
}

}  // namespace vl
