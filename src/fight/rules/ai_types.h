#pragma once

#include <QString>

#include <optional>
#include <span>

namespace vl::fight {

/// How a fighter's decision engine likes to fight. Each skill is a chance in tenths.
struct SkillProfile {
    QString NAME;
    int ATTACK = 0;
    int JUMP = 0;
    int DUCK = 0;
    int RUN = 0;
    int COMBO = 0;
    int SPEED = 0;
    int DEFENSE = 0;
    int KICK = 0;
    int PUNCH = 0;
    int GRAPPLE = 0;
    int SPECIAL = 0;

    /// This profile with every skill raised to the floor of an engine `level` from 0 to 12.
    SkillProfile atLevel(int level) const;
};

namespace AI_Types {

std::span<const SkillProfile> characters();

/// The profile of that fighter id. There is no falling back to "GENERIC".
std::optional<SkillProfile> profile(const QString& id);

}  // namespace AI_Types
}  // namespace vl::fight
