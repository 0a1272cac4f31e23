/*
 * Keeps the tallies of one fighter's match and turns them into bonuses. Hits lengthen the last
 * entry of `combo`, and a timer restarted by each one closes that chain once no other follows.
 */
#include "fight/fighter/fight_memory.h"

#include "engine/base/loop.h"

namespace vl::fight {
namespace {

constexpr double kChainMs = 3000;

}  // namespace

double playerFightMemory::GetTotalSpecialDamage() const {
    double total = 0;
    for (const Hit& attack : record_.attacks)
        total += attack.type == Anim::SpecialAttack ? attack.damage : 0;
    return total;
}

void playerFightMemory::AddAttackCount(Tally tally, int inc) {
    (tally == Tally::Try ? record_.attackCount.tries : record_.attackCount.hit) += inc;
}

void playerFightMemory::AddComboCount(Tally tally) {
    if (tally == Tally::Try)
        ++record_.comboCount.tries;
    else if (!std::exchange(record_.isComboCounted, true))
        ++record_.comboCount.hit;
}

void playerFightMemory::AddCombo(bool isIncrease) {
    chainTimer_.cancelAll();
    if (!isIncrease) {
        // The new zero becomes the open chain, so `combo` is never empty and `back()` stays valid.
        record_.combo.push_back(0);
        return;
    }
    ++record_.combo.back();
    chainTimer_.after(kChainMs, [this] { AddCombo(false); });
}

void playerFightMemory::SetLastAttackTime() {
    lastAttackTime_ = loop().elapsedMs();
}

playerFightMemory::Bonus playerFightMemory::getBonus() const {
    Bonus bonus{.specialBonus = int(GetTotalSpecialDamage() / 2)};
    // Chains of a single hit earn nothing: lengths 3, 1 and 0 give a bonus of 6.
    for (const int length : record_.combo)
        bonus.comboBonus += length >= 2 ? 2 * length : 0;
    return bonus;
}

void playerFightMemory::clean() {
    chainTimer_.cancelAll();
    record_ = {};
}

}  // namespace vl::fight
