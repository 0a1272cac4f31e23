/*
 * Each function draws one entry of a fixed set from the shared `fightRng()`, so a call also moves
 * that generator on.
 */
#include "fight/kit/sounds.h"

#include "fight/kit/globals.h"

namespace vl::fight {

Sfx SFX_Get_Hit_Random(bool isFemale) {
    if (isFemale) {
        return fightRng().pick(std::array{SFX_Get_Hit_Female_1, SFX_Get_Hit_Female_2, SFX_Get_Hit_Female_3,
                                          SFX_Get_Hit_Female_4});
    }
    return fightRng().pick(
        std::array{SFX_Get_Hit_1, SFX_Get_Hit_2, SFX_Get_Hit_3, SFX_Get_Hit_4, SFX_Get_Hit_5, SFX_Get_Hit_6});
}

Sfx SFX_Get_Body_Hit_Random() {
    return fightRng().pick(std::array{SFX_Body_Hit_1, SFX_Body_Hit_2, SFX_Body_Hit_3, SFX_Body_Hit_4});
}

Sfx SFX_Get_Party_Cheering_Random() {
    return fightRng().pick(std::array{SFX_Party_Cheering_1, SFX_Party_Cheering_2});
}

const char* LOAD_BEGIN_FIGHT_RANDOM() {
    // The paths differ in length, but `std::array` deduces `const char*` for all three, so a
    // pointer is drawn and no text is copied.
    return fightRng().pick(std::array{LOAD_START, LOAD_BEGIN, LOAD_FIGHT});
}

}  // namespace vl::fight
