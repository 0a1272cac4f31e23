#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

#include "fight/rules/actions.h"
#include "fight/rules/anim.h"

namespace vl {
class Random;
}

namespace vl::fight {

/// One row of the roster.
struct Character {
    QString id;
    QString SHORT_NAME;
    int CHARACTER_ASSETS_INDEX = 0;
    QString SPECIAL_MOVE_NAME;                 ///< Also the owner tag of special items; empty for none.
    double SPECIAL_MOVE_MAXIMUM_DISTANCE = 0;  ///< 0 when the special needs no approach.
    QString voice;                             ///< Below the fight's audio folder; empty for none.
};

/// A move that only one fighter has.
struct UniqueMove {
    struct Range {
        double MIN = 0;
        double MAX = 0;

        /// A `MAX` of 0 is no upper bound.
        bool holds(double distance) const { return MIN < distance && (MAX == 0 || distance < MAX); }
    };

    Anim anim;
    QString NAME;
    Range DISTANCE;
    double AI_COOLDOWN = 0;  ///< Seconds before the decision engine tries a unique move again.
    int TOTAL = 0;           ///< How many boxes the launcher drops.
    ATTACKS ACTION = ATTACKS::UNIQUE1;
};

/// An attachment of a skeleton and the slot it goes into.
struct SlotAttachment {
    QString slotName;
    QString fileName;
};

struct PartyHat {
    QString slotName;
    QString fileName;
    std::vector<SlotAttachment> hiddenStuff;  ///< What the hat covers; shown while it is off.
    bool hideWhenSpecialMove = false;
};

/// What a fighter shows while its special move runs.
struct SpecialMoveAttachments {
    std::vector<SlotAttachment> rows;
    bool ONLY_IN_SIMPLE_ANIMATION = false;
};

struct CombineChar {
    bool isCombineChar = false;
    QString nameCombine;
};

namespace character_data {

/// The sixteen fighters that a match can draw.
const QStringList& CHARACTER_SELECT_LIST();
const QStringList& characterIDS();
std::span<const Character> roster();

/// The fighter's row; an empty row for an id outside the roster.
const Character& character(const QString& id);
bool IS_SHE(const QString& id);

/// A fighter of the pool: of that `gender` ("male", "female"), the one with that id, or else any.
QString getRandomCharacter(const QString& gender, Random& random);

/// The resource folder of the fighter's skeleton and pictures, ending in a slash.
QString characterFolder(const QString& id);
QString skeletonFile(const QString& id);

std::span<const UniqueMove> getUniqueMovesForChar(const QString& id);
std::optional<Anim> GetUniqueMove(const QString& id, ATTACKS action);

/// The resource name of the fighter's special-move voice.
std::optional<QString> GetSpecialMoveSound(const QString& id);
SpecialMoveAttachments SPECIAL_MOVE_ATTACHMENT(const QString& id);

/// The member skins of a group fighter; empty for any other.
QStringList CHAR_SKIN(const QString& id);

/// The fighter's hat; a group fighter has one for each member `skin`.
std::optional<PartyHat> CHAR_PARTY_HAT_ATTACHMENT(const QString& id, const QString& skin = {});

/// The group that `id` is a member of, or else `id` itself.
CombineChar IsCombineChar(const QString& id);
bool IsCharacterNeedToHide(const QString& id);

}  // namespace character_data
}  // namespace vl::fight
