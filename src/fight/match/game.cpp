/*
 * Hands the show's calls to the one Match it owns, which is built with the show and does the work.
 * A name is attached only until the show has ended, and a screenshot without bounds covers the
 * whole screen.
 */
#include "fight/match/game.h"

#include "core/metrics.h"
#include "fight/match/match.h"

namespace vl::fight {

FightShow::FightShow(Options options) : match_(std::make_unique<Match>(*this, std::move(options))) {}

// Defined here because unique_ptr needs the complete Match type to delete it, and the header only
// declares it.
FightShow::~FightShow() = default;

const FightScript& FightShow::FIGHT() const {
    return match_->playback().script();
}

bool FightShow::KOGAME() const {
    return match_->playback().KOGAME();
}

bool FightShow::isGameOver() const {
    return match_->isGameOver();
}

void FightShow::attachNameToPlayer(int index, Node& name, Node* profilePic) {
    if (!hasEnded())
        match_->attachNameToPlayer(index, name, profilePic);
}

void FightShow::onNamesPlaced(std::function<void(const QRectF& page)> place) {
    match_->onNamesPlaced(std::move(place));
}

void FightShow::ko_game() {
    match_->ko_game();
}

Picture FightShow::screenshot(std::optional<QRectF> bounds) {
    return match_->screenshot(bounds.value_or(metrics().screenRect()));
}

Picture FightShow::getShareScreenshot() const {
    return match_->capture();
}

void FightShow::onClean() {
    match_->clean();
}

}  // namespace vl::fight
