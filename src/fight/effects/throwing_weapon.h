#pragma once

#include "fight/effects/item.h"
#include "fight/effects/kids.h"

namespace vl::fight {

struct ItemRow;

/// One fighter's launcher: it makes and moves all that the fighter has thrown or released. Positions in its
/// list count from 1 and stay valid from one `Update` to the next.
class throwing_weapon {
public:
    /// `farthestSeen` is how far the match's view ever reaches to either side of the middle of the layers
    /// that take the items: an item flies on until it is wholly beyond it.
    explicit throwing_weapon(double farthestSeen) : farthestSeen_(farthestSeen) {}
    ~throwing_weapon() { clean(); }

    /// Appends an item on top of `layer`. `onBack` runs when a boomerang has returned. An unknown name or
    /// weapon is logged and launches nothing.
    void Create(const ItemLaunchData& weaponData, const Thrower& thrower, Group& layer, Callback onBack = {});

    /// Moves every item by one frame, removes the finished ones and lets new rain begin.
    void Update();

    /// Removes the items that are marked for it.
    void Remove();
    void RemoveAll();
    void clean() { RemoveAll(); }

    /// Null when there is no item at that position.
    Item* GetWeapon(int index) const;
    int GetTotalWeaponInScreen() const { return int(items_.size()); }
    void HitTarget(int index);

private:
    Item& makeItem(const ItemRow& row, const ItemLaunchData& data, const Thrower& thrower, Group& layer,
                   Callback onBack);
    void rainFrom(const Item& source);
    void append(Item& item);

    double farthestSeen_;
    std::vector<Weak<Item>> items_;
    /// Made during an `Update`, and listed at its end.
    std::vector<Item*> newRain_;
    MemberDraw members_;
};

}  // namespace vl::fight
