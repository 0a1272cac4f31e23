/*
 * Holds the fixed skill table of the fighters, looks a profile up by its id and derives a stronger
 * copy for a given engine level. The table itself stays unchanged, so a level affects only the
 * copy it was asked for.
 */
#include "fight/rules/ai_types.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vl::fight {

SkillProfile SkillProfile::atLevel(int level) const {
    // Indexed by level. At level 6 the floor is 5, so a DEFENSE of 1 becomes 5 while an ATTACK of
    // 8 stays. A level outside 0 to 12 makes at() throw.
    static constexpr std::array kFloors{0, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10};
    SkillProfile raised = *this;
    // Points into the copy, not into this profile. A skill added to the struct must be listed here
    // too, or levels will not raise it.
    for (int* skill : {&raised.ATTACK, &raised.JUMP, &raised.DUCK, &raised.RUN, &raised.COMBO, &raised.SPEED,
                       &raised.DEFENSE, &raised.KICK, &raised.PUNCH, &raised.GRAPPLE, &raised.SPECIAL})
        *skill = std::max(*skill, kFloors.at(level));
    return raised;
}

// The numbers fill the struct by position, so their order must follow its declaration. The vector
// is static, which keeps the returned span valid.
std::span<const SkillProfile> AI_Types::characters() {
    // Attack, jump, duck, run, combo, speed, defense, kick, punch, grapple, special.
    static const std::vector<SkillProfile> profiles{
        {"GENERIC", 5, 5, 5, 5, 5, 5, 1, 5, 5, 5, 5},
        {"RYX", 7, 8, 7, 8, 8, 7, 1, 5, 5, 5, 2},
        {"PRANK PIXEL PLAYER", 7, 6, 7, 8, 8, 7, 1, 5, 5, 2, 2},
        {"ORI-B", 8, 6, 7, 8, 8, 7, 1, 5, 5, 5, 2},
        {"ZEV RAMBLERS", 8, 6, 7, 8, 8, 7, 1, 5, 5, 5, 2},
        {"OSWIN TRAMBLE", 6, 7, 9, 8, 8, 8, 1, 5, 5, 5, 2},
        {"FENNICK DALE", 6, 7, 7, 7, 8, 7, 1, 5, 5, 5, 2},
        {"PERRI WYNCOTE", 7, 3, 5, 2, 1, 5, 1, 5, 5, 5, 2},
        {"BEX TANNER", 6, 7, 7, 7, 8, 7, 1, 5, 5, 5, 2},
        {"ARLO SKYLARK", 8, 7, 7, 7, 8, 8, 1, 5, 5, 5, 2},
        {"ZEV BOLT", 8, 5, 5, 7, 8, 7, 1, 5, 5, 5, 2},
        {"HAILSTRIKE", 8, 8, 7, 8, 8, 9, 1, 5, 5, 5, 2},
        {"WES CORRIGAN", 8, 5, 7, 5, 8, 7, 1, 5, 5, 5, 2},
        {"PIP LOWRY", 8, 8, 7, 8, 8, 9, 1, 5, 5, 5, 2},
        {"LIL POPPET", 7, 5, 8, 5, 5, 5, 1, 6, 6, 6, 2},
        {"SELEQUAH", 7, 5, 8, 5, 5, 5, 1, 6, 6, 6, 2},
        {"JOSSA", 7, 9, 4, 5, 5, 7, 1, 6, 6, 4, 2},
        {"KAY-VEE", 8, 2, 8, 7, 5, 4, 1, 8, 8, 4, 2},
        {"OREN PALLISTER", 5, 5, 5, 5, 5, 5, 1, 5, 5, 5, 2},
        {"DAME FLUX", 8, 6, 5, 7, 8, 7, 1, 6, 8, 5, 2},
        {"TORREN MASS", 10, 2, 2, 1, 5, 4, 1, 2, 8, 7, 2},
        {"BRAWNY ZEV BOLT", 5, 9, 9, 9, 9, 9, 1, 2, 2, 7, 2},
        {"VARNO QBX", 5, 1, 1, 3, 9, 5, 1, 7, 2, 7, 2},
        {"GIDEON LARCH", 5, 1, 1, 3, 9, 5, 1, 7, 2, 7, 2},
        {"TOV HALBERD", 5, 5, 5, 5, 5, 5, 1, 5, 5, 5, 2},
        {"ROOK VALDEN", 5, 5, 5, 5, 5, 5, 1, 5, 5, 5, 2},
        {"ZEV MAGNATE", 5, 1, 1, 3, 9, 5, 1, 7, 2, 7, 2},
        {"SENATRIX", 5, 1, 1, 3, 9, 5, 1, 7, 2, 7, 2},
        {"SANTA", 5, 1, 1, 3, 9, 5, 1, 7, 2, 7, 2},
    };
    return profiles;
}

std::optional<SkillProfile> AI_Types::profile(const QString& id) {
    // Compares the whole id, including case.
    const auto found = std::ranges::find(characters(), id, &SkillProfile::NAME);
    if (found == characters().end())
        return std::nullopt;
    return *found;
}

}  // namespace vl::fight
