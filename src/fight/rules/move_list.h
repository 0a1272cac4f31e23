#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "fight/rules/actions.h"

/// What a screen that presents the fighters shows of them: the name, and the moves with their inputs.
namespace vl::fight {

/// A move, with the input by which a person would ask for it.
struct ListedMove {
    enum class Step { FORWARD, BACKWARD, DUCK, DUCK_FORWARD, DUCK_BACKWARD, PUNCH, KICK };

    QString NAME;
    ATTACKS ACTION;
    std::vector<Step> STEP;
    QStringList MOVE_IMAGES;  ///< The names of the pictures that spell the input.
};

namespace character_data {

/// In place of a fighter id: the two combos that every fighter can do.
inline constexpr char ALL_CHAR[] = "ALL_CHAR";

/// The fighter's own moves; none for one without a unique move.
std::vector<ListedMove> listedMoves(const QString& id);

/// The resource name of the picture that spells the fighter's name, or that of its group.
QString GetCharName(const QString& id);

}  // namespace character_data
}  // namespace vl::fight
