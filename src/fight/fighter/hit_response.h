#pragma once

#include <QPointF>
#include <QString>

#include <optional>

namespace vl::fight {

/// What came of one frame's test of a fighter's attack, or of a flying item.
struct HitResponse {
    enum class Shake { Start, Stop };

    bool hit = false;
    /// The tested fighter itself has been thrown to the ground. No attack of its own counts in that frame.
    bool hitGround = false;
    QPointF point;

    bool isCritical = false;
    bool isHeadHit = false;
    bool isCounter = false;
    bool isBlocked = false;
    bool isGrappleMove = false;
    bool isHeavySplash = false;
    bool isNeedWhiteFlashEffect = false;
    bool isFreezeHit = false;
    /// By the fighters' own reckoning. The script decides whether it really is.
    bool isFinalHit = false;
    /// Not empty when the hit is a special move's.
    QString specialMoveOwner;
    std::optional<Shake> shakeScreen;

    int activeWeapon = 0;                   ///< The swung weapon's position in the attacker's list.
    int weaponIndex = 0;                    ///< The thrown one's.
    std::optional<int> weaponIndexInArray;  ///< The item's position in its launcher.
    bool isBackWeapon = false;              ///< The item returns to its thrower.
};

}  // namespace vl::fight
