#pragma once

#include "engine/display/group.h"
#include "fight/kit/constants.h"
#include "fight/rules/anim.h"

namespace vl::fight {

struct ItemLaunchData {
    /// In the layer. For an item, y is the thrower's ground line.
    double x = 0;
    double y = 0;
    double rotation = 0;  ///< Of a thrown weapon.
    /// A special-move title or the name of a unique move. Empty throws the weapon `indexWeapon`.
    QString specialItemName;
    int indexWeapon = 0;  ///< The position in the thrower's weapon list, from 1.
    int intValue = 0;     ///< 1 marks the full-damage item of a volley.
};

struct Thrower {
    QString playerChar;
    int indexPlayer = 1;
    Facing direction = IS_FACING_RIGHT;
};

/// Something that a fighter has thrown or released. Its bounds are its hit box. This class flies straight on
/// and bounces off the opponent; the other kinds derive from it.
class Item : public Group {
public:
    explicit Item(Thrower from) : thrower(std::move(from)) {}

    /// One frame of its flight.
    virtual void Update();

    /// It has hit the opponent.
    virtual void hit();

    const Thrower thrower;
    int indexWeapon = 0;   ///< 0 for all but a thrown weapon.
    int indexInArray = 0;  ///< The position in the launcher's list, from 1.
    QString specialMoveOwner;
    std::optional<Anim> uniqueMove;
    std::optional<bool> fullDamage;  ///< False for a lesser item of a volley; not set on a weapon.
    bool lowHit = false;             ///< Only a crouching block stops it.

    // The hit test skips an item with any of these.
    bool isHitted = false;
    bool isIgnore = false;
    bool moveBack = false;

    /// Steps for one frame.
    double moveX = 0;
    double moveY = 0;
    double moveR = 0;
    bool isBounce = true;  ///< Otherwise it vanishes when it hits.
    bool rotationAfterBounceOnly = false;
    const char* hitSound = nullptr;
    bool toRemove = false;
    /// How far the match's view ever reaches to either side of the layer's middle. The launcher sets it.
    double farthestSeen = 0;

protected:
    void fly();
    /// Wholly beyond the farthest the view reaches ahead, or fallen below the screen's height.
    bool isOutOfBounds() const;
    void fadeAway();

private:
    bool isBouncing_ = false;
};

}  // namespace vl::fight
