/*
 * Assembles the rows of a move list, each with a name, an action, the input steps and the pictures
 * that spell them. Unique moves come from the fighter's data and receive their input here
 * according to their animation, while the two shared combos are written out in full. The picture
 * of a fighter's name is chosen separately, by group or by asset index.
 */
#include "fight/rules/move_list.h"

#include "fight/rules/character_data.h"

namespace vl::fight::character_data {
namespace {

using enum ListedMove::Step;

// Steps and pictures describe the same input twice, so a change to one needs the matching change
// to the other.
ListedMove listed(const UniqueMove& move) {
    const auto with = [&](std::vector<ListedMove::Step> steps, QStringList images) {
        return ListedMove{move.NAME, move.ACTION, std::move(steps), std::move(images)};
    };
    switch (move.anim) {
    case Anim::VariationPixelDrops:
        return with({FORWARD, DUCK_FORWARD, DUCK, DUCK_FORWARD, FORWARD, PUNCH},
                    {"Center-Forward-Down", "Down-Forward", "Punch"});
    case Anim::VariationSomersault:
    case Anim::VariationTripleKickPart1:
        return with({FORWARD, DUCK_FORWARD, DUCK, DUCK_FORWARD, FORWARD, KICK},
                    {"Center-Forward-Down", "Down-Forward", "Kick"});
    case Anim::VariationMaverick:
    case Anim::VariationGlock17:
        return with({DUCK, DUCK_BACKWARD, BACKWARD, FORWARD, PUNCH, KICK},
                    {"Center-Down-Backward", "Forward", "Punch", "Kick"});
    case Anim::VariationTackle:
        return with({BACKWARD, DUCK_BACKWARD, DUCK, DUCK_FORWARD, FORWARD, KICK},
                    {"Backward-Down-Forward", "Kick"});
    // An animation without a case of its own lands here, so a new unique move is listed with this
    // input until it gets a case.
    default:
        return with({BACKWARD, DUCK_BACKWARD, DUCK, DUCK_FORWARD, FORWARD, PUNCH},
                    {"Backward-Down-Forward", "Punch"});
    }
}

}  // namespace

std::vector<ListedMove> listedMoves(const QString& id) {
    // ALL_CHAR stands for no single fighter, so it is answered before the fighter data is asked.
    if (id == ALL_CHAR) {
        return {{"Punch Combo",
                 ATTACKS::PUNCH_COMBO,
                 {DUCK, DUCK_FORWARD, FORWARD, PUNCH},
                 {"Center-Down-Forward", "Punch"}},
                {"Karate Combo",
                 ATTACKS::KARATE_COMBO,
                 {DUCK, DUCK_FORWARD, FORWARD, KICK},
                 {"Center-Down-Forward", "Kick"}}};
    }
    std::vector<ListedMove> moves;
    // The moves keep the order of the fighter's data, and a fighter without unique moves gets an
    // empty list.
    std::ranges::transform(getUniqueMovesForChar(id), std::back_inserter(moves), listed);
    return moves;
}

QString GetCharName(const QString& id) {
    const QString folder = "app_source_folder/ZIV/Images/Etc/";
    // The members of this group share one picture, so the test comes before the name built from
    // the index, where 3 would give textName3.png.
    if (IsCombineChar(id).nameCombine == u"DOR E VUDEZAD")
        return folder + "text_ZevAVerezad.png";
    return folder + QString("textName%1.png").arg(character(id).CHARACTER_ASSETS_INDEX);
}

}  // namespace vl::fight::character_data
