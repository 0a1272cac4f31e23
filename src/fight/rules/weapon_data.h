#pragma once

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace vl {
class Random;
}

namespace vl::fight {

/// The splash that a weapon shows where it hits. The first three are for swings, the others for throws.
enum class WeaponEffect {
    sledgeHammer,
    lightsaber,
    sword,
    smallGlass,
    bigGlass,
    explode,
    fireex,
    wetsplash,
    potion
};

struct Weapon {
    int FRAME_INDEX = 0;  ///< The row number, from 1.
    QString NAME;
    QString EQUIP_DISPLAY_NAME;
    QString FILE_NAME;  ///< The skeleton attachment, and with ".png" the picture in the fighter's folder.
    int CATEGORY = -1;  ///< The damage category from 1 to 6; -1 for an item that is no weapon.
    std::vector<WeaponEffect> EFFECT;
    bool UNBOUNCE = false;               ///< Thrown, it does not bounce off the opponent.
    std::optional<int> HIT_COUNT;        ///< The swings of a melee weapon; a projectile has none.
    std::optional<double> FIX_ROTATION;  ///< Thrown, it flies at this angle instead of spinning.

    double throwDamage() const;
    double swingDamage() const;
};

namespace weapon_data {

inline constexpr std::array<double, 6> CATEGORY_DAMAGE{45, 90, 70, 120, 140, 170};

enum class WeaponType { common, specific };

std::span<const Weapon> WEAPONS();

/// The fighter's six weapons: the three common ones, then its own. Empty for an id without a list.
std::vector<const Weapon*> getWeaponsForChar(const QString& id);

/// The weapon at `position` 1 to 6 of the fighter's list; null for any other position, such as 0 for none.
const Weapon* getWeaponForChar(const QString& id, int position);

/// The row numbers of the fighter's own three weapons.
std::vector<int> GetSpecificWeapons(const QString& id);

/// `count` row numbers drawn from the common weapons, or the specific ones (of `forChar`, when given).
std::vector<int> RandomAddWeapons(int count, WeaponType type, const QString& forChar, Random& random);

}  // namespace weapon_data
}  // namespace vl::fight
