#pragma once

#include <vector>

#include "engine/base/owner.h"
#include "fight/rules/anim.h"

namespace vl::fight {

/// What one fighter remembers of its match: the hits given and taken, and the chains that they form.
class playerFightMemory {
public:
    struct Hit {
        Anim type;
        double damage = 0;
        bool isBlocked = false;
    };

    struct Count {
        int tries = 0;
        int hit = 0;

        bool operator==(const Count&) const = default;
    };

    struct Bonus {
        int comboBonus = 0;
        int specialBonus = 0;
    };

    enum class Tally { Try, Hit };

    void StoreAttack(const Hit& hit) { record_.attacks.push_back(hit); }
    void StoreDamage(const Hit& hit) { record_.damages.push_back(hit); }
    double GetTotalSpecialDamage() const;

    void AddAttackCount(Tally tally, int inc = 1);
    const Count& GetAttackCount() const { return record_.attackCount; }

    /// A combo animation counts one hit at most, until `ResetComboCount` says that it has ended.
    void AddComboCount(Tally tally);
    void ResetComboCount() { record_.isComboCounted = false; }
    const Count& GetComboCount() const { return record_.comboCount; }

    /// Grows the open chain of hits, or closes it. Left alone for three seconds, it closes by itself.
    void AddCombo(bool isIncrease);
    int GetCombo() const { return record_.combo.back(); }

    void AddAttackInRow(bool isInc) { record_.attacksInRow = isInc ? record_.attacksInRow + 1 : 0; }
    int GetAttackInRow() const { return record_.attacksInRow; }

    void SetLastAttackTime();
    double GetLastAttackTime() const { return lastAttackTime_; }

    void AddSpecialMoveUsed(int add) { record_.specialMovesUsed += add; }
    int GetSpecialMoveUsed() const { return record_.specialMovesUsed; }

    Bonus getBonus() const;

    /// Forgets everything but the time of the last attack.
    void clean();

private:
    struct Record {
        std::vector<Hit> attacks;
        std::vector<Hit> damages;
        std::vector<int> combo{0};  ///< The lengths of the chains; the last one is open.
        int attacksInRow = 0;
        int specialMovesUsed = 0;
        Count attackCount;
        Count comboCount;
        bool isComboCounted = false;
    };

    Record record_;
    double lastAttackTime_ = -1;
    Owner chainTimer_;
};

}  // namespace vl::fight
