/*
 * Builds a column of paired statistic cells, one row per call of makefightmove(), with the newest
 * row on top. An animated row waits in the band while its winning half shakes, then insertRow()
 * claims a slot and swings it out, and land() brings it in. The state shared by these steps is
 * rows_: hasSlot decides how far down the others lie, and isFlying keeps slides away from a row in
 * mid-swing. ko_game() and settle() cut the sequence short by placing rows directly.
 */
#include "screens/compare/card_headtohead.h"

#include "engine/base/loop.h"
#include "screens/compare/scoring.h"
#include "screens/compare/stat_cell.h"

namespace vl {
namespace {

constexpr double kBandShare = 127.0 / 1136;
constexpr double kShakeMs = 650;
constexpr double kShakeAmplitude = 14;
// Longer than the shake by 100 ms, so the winning half is back at rest before its row sets off.
constexpr double kInsertDelayMs = 750;
constexpr double kSlideMs = 250;
constexpr double kSwingMs = 350;
constexpr double kSwingOut = 80;
constexpr double kSwingScale = 1.2;
constexpr char kSlideTag[] = "slide";
constexpr char kShakeTag[] = "shake";
constexpr char kSwingTag[] = "swing";

}  // namespace

double card_headtohead::bandHeight() {
    return kBandShare * metrics().ScreenWidth;
}

card_headtohead::card_headtohead(Options options)
    : Card("card_headtohead", Origin::Top), options_(std::move(options)) {
    rebuild();
}

void card_headtohead::update(AccountRecord account) {
    options_.profile = std::move(account);
    rebuild();
    call(options_.resize);
}

void card_headtohead::createContent() {
    // The rows hold bare pointers into the card's content, so none may be kept across a rebuild.
    rows_.clear();
    options_.profile.fillMissingCounts();
    matchup_.emplace(options_.profile, options_.otherProfile, storedCollections());
    matchup_->writeCollectionCounts();
    add<Rect>(options_.width, options_.height, kClear).topAt(0);
}

fight::FightScript card_headtohead::getAllFightMoves() const {
    return scoreFight(*matchup_, rng());
}

double card_headtohead::baseHeight() const {
    return std::max(options_.height, bandHeight() + StatCell::kHeight * double(rows_.size()));
}

std::optional<Outcome> card_headtohead::makefightmove(int index, bool noAnimation) {
    const Matchup reversed = matchup_->reversed();
    if (hasEnded() || !matchup_->applies(index) || !reversed.applies(index))
        return std::nullopt;

    const ComparedStat stat = matchup_->getStat(index);
    auto& node = add<Group>().atY(bandHeight() / 2);
    Node& left = node.add<StatCell>(stat, options_.width).rightAt(0);
    Node& right = node.add<StatCell>(reversed.getStat(index), options_.width).leftAt(0);
    Row& row = rows_.emplace_back(Row{.node = &node});

    if (noAnimation) {
        setInSlots(rows_.size());
        call(options_.update);
        return stat.outcome;
    }
    if (stat.outcome != Outcome::TIE) {
        row.winner = stat.outcome == Outcome::WIN ? &left : &right;
        row.winnerRest = row.winner->position();
        // The target is the place where the half already stands, so the easing alone makes the
        // movement.
        animate(*row.winner, {.x = row.winnerRest.x(),
                              .y = row.winnerRest.y(),
                              .time = kShakeMs,
                              .easing = shakeEasing(kShakeAmplitude),
                              .tag = kShakeTag});
    }
    // The task keeps an index, because a later emplace_back may move the rows in memory and leave
    // a reference to this one dangling.
    row.entrance = after(kInsertDelayMs, [this, index = rows_.size() - 1] { insertRow(index); });
    return stat.outcome;
}

void card_headtohead::ko_game() {
    // The newest row gets its slot too, so the older ones make room for it, but its node is left
    // to its own entrance.
    if (!rows_.empty())
        setInSlots(rows_.size() - 1);
}

void card_headtohead::settle() {
    // Shakes and swings were started on the card and are cancelled there; slides were started on
    // the nodes, and setInSlots() cancels them.
    cancel(kShakeTag);
    cancel(kSwingTag);
    for (Row& row : rows_) {
        row.entrance.cancel();
        row.isFlying = false;
        if (row.winner)
            row.winner->setPosition(row.winnerRest);
        row.node->setX(0);
        row.node->setScale(1);
    }
    setInSlots(rows_.size());
    call(options_.update);
}

/// A row lies one slot further down for every later row that has a slot.
double card_headtohead::slotY(size_t row) const {
    // With three rows that all have slots, row 0 has two after it and centres 2.5 row heights
    // below the band, row 2 only 0.5.
    const auto slot = std::ranges::count(rows_.begin() + row + 1, rows_.end(), true, &Row::hasSlot);
    return bandHeight() + StatCell::kHeight * (slot + 0.5);
}

/// Gives every row its slot, and moves the oldest `rowCount` there at once.
void card_headtohead::setInSlots(size_t rowCount) {
    for (Row& row : rows_)
        row.hasSlot = true;
    for (size_t row = 0; row < rowCount; ++row) {
        rows_[row].node->cancel(kSlideTag);
        rows_[row].node->setY(slotY(row));
    }
}

void card_headtohead::insertRow(size_t row) {
    // The slot is claimed before the older rows slide, since slotY() counts this flag and would
    // otherwise leave them where they are.
    rows_[row].hasSlot = true;
    rows_[row].isFlying = true;
    for (size_t older = 0; older < row; ++older)
        slideToSlot(older);
    animate(*rows_[row].node, {.x = kSwingOut,
                               .y = bandHeight() + StatCell::kHeight / 4,
                               .scale = kSwingScale,
                               .time = kSwingMs,
                               .easing = Ease::OutCirc,
                               .tag = kSwingTag,
                               .onComplete = [this, row] { land(row); }});
    call(options_.update);
}

void card_headtohead::land(size_t row) {
    // A quick next hit takes the slot while the row is still on its way there.
    const auto landed = [this, row] {
        rows_[row].isFlying = false;
        slideToSlot(row);
    };
    animate(*rows_[row].node, {.x = 0,
                               .y = slotY(row),
                               .scale = 1,
                               .time = kSwingMs,
                               .easing = Ease::InCirc,
                               .tag = kSwingTag,
                               .onComplete = landed});
}

void card_headtohead::slideToSlot(size_t row) {
    // The swing still drives this row's y; once it is down, land() calls here again with the slot
    // it has by then.
    if (rows_[row].isFlying)
        return;
    Node& node = *rows_[row].node;
    node.cancel(kSlideTag);
    node.animate(node, {.y = slotY(row), .time = kSlideMs, .tag = kSlideTag});
}

}  // namespace vl
