/*
 * Answers questions about a fighter from fixed tables keyed by its id: names, special and unique
 * moves, sounds, resource paths, hats and group membership. The tables are built on first call and
 * do not change afterwards, so the references and spans handed out stay valid. Several answers
 * build on another lookup: the voice comes from the roster row, and the launched animation from
 * the unique-move table. An id without data is not an error; the table lookups answer with an
 * empty value or a plain default.
 */
#include "fight/rules/character_data.h"

#include <algorithm>
#include <map>

#include "engine/base/random.h"

namespace vl::fight::character_data {
namespace {

// Serves as the MAX of a unique move's range. It is a large finite bound, so Range::holds still
// compares against it, unlike a MAX of 0, which switches the upper check off.
constexpr double kAnyDistance = 99999;
// Hats for this id are looked up by member skin instead of by fighter, and CHAR_SKIN lists skins
// for this id alone.
constexpr char kGroupFighter[] = "ZEV RAMBLERS";

}  // namespace

// The pool that getRandomCharacter draws from. It needs at least one fighter for each gender, or a
// draw by gender would have nothing to pick from.
const QStringList& CHARACTER_SELECT_LIST() {
    static const QStringList pool{"GIDEON LARCH", "PERRI WYNCOTE",      "OSWIN TRAMBLE", "RYX",
                                  "FENNICK DALE", "BEX TANNER",         "ORI-B",         "HAILSTRIKE",
                                  "PIP LOWRY",    "PRANK PIXEL PLAYER", "WES CORRIGAN",  "BRAWNY ZEV BOLT",
                                  "VARNO QBX",    "ARLO SKYLARK",       "ZEV MAGNATE",   "SENATRIX"};
    return pool;
}

// Holds the sixteen fighters of the select list plus ZEV RAMBLERS, DOR E VUDEZAD and SANTA. It is
// not the same set as the roster: DOR E VUDEZAD has no row there, so character() gives the empty
// row for it, while THRASH has a row but is not listed here.
const QStringList& characterIDS() {
    static const QStringList ids{"PERRI WYNCOTE", "RYX",
                                 "FENNICK DALE",  "OSWIN TRAMBLE",
                                 "BEX TANNER",    "ORI-B",
                                 "HAILSTRIKE",    "GIDEON LARCH",
                                 "PIP LOWRY",     "PRANK PIXEL PLAYER",
                                 "WES CORRIGAN",  "BRAWNY ZEV BOLT",
                                 "VARNO QBX",     "ARLO SKYLARK",
                                 "ZEV RAMBLERS",  "DOR E VUDEZAD",
                                 "ZEV MAGNATE",   "SENATRIX",
                                 "SANTA"};
    return ids;
}

// Each row follows the field order of Character: id, short name, asset index, special-move name,
// its maximum distance and the voice file. The span looks into a static vector, so callers may
// keep it or pointers to its rows.
std::span<const Character> roster() {
    static const std::vector<Character> rows{
        {"THRASH", "THRASH", 1, "", 0, ""},
        {"JOSSA", "JOSSA", 2, "TONGUE LASHING", 550, "special_move/Special_Jossa.mp3"},
        {"MOSSY PELL", "MOSSY.P", 3, "", 0, ""},
        {"DAME FLUX", "D.FLUX", 4, "", 0, ""},
        {"GRANITO", "GRANITO", 5, "", 0, ""},
        {"COLBY FENWAY", "FENWAY", 6, "", 0, ""},
        {"BRUNHOLT", "BRUNHOLT", 7, "", 0, ""},
        {"TORREN MASS", "T.MASS", 8, "", 0, ""},
        {"KAY VEE", "KAY VEE", 9, "", 0, ""},
        {"ROOK VALDEN", "R.VALDEN", 10, "YOU FOUGHT WITH ZEV WRONG PERSON!", 300, ""},
        {"TOV HALBERD", "T.HALBERD", 11, "BALD HEAD ATTACK", 550, "special_move/Special_Halberd.mp3"},
        {"SELEQUA", "SELEQUA", 12, "", 0, ""},
        {"OREN PALLISTER", "PALLISTER", 13, "", 0, ""},
        {"NELL ARDWAY", "N.ARDWAY", 14, "", 0, ""},
        {"OSWIN TRAMBLE", "OSW.TRB", 15, "ZEV FIREBALL", 2000, "special_move/Special_Oswinton.mp3"},
        {"ARLO SKYLARK", "ARLO SKY.L", 16, "ZEV ROPE-A-DOPE", 220, "special_move/Special_Arlo.mp3"},
        {"FENNICK DALE", "F.DALE", 17, "BUMMED OUT", 450, "special_move/Special_FennickDale.mp3"},
        {"PERRI WYNCOTE", "P.WYNCOTE", 18, "A TASTE OF NATURE", 300, "special_move/Special_perri.mp3"},
        {"RYX", "RYX", 19, "ROAR", 600, "special_move/Special_RYX.mp3"},
        {"ORI-B", "ORI-B", 20, "ZEV JUGGERNAUT", 300, "special_move/Special_OriB.mp3"},
        {"BEX TANNER", "BEX", 21, "ZEV POM POM PENCIL", 500, "special_move/Special_bex.mp3"},
        {"PRANK PIXEL PLAYER", "P.P.PLAYER", 22, "ZEV DESTROYER", 2000, "special_move/Special_prank.mp3"},
        {"ZEV RAMBLERS", "ZEV RAMBLERS", 23, "HEAD GAMES", 1000, "special_move/Special_Ramblers.mp3"},
        {"GIDEON LARCH", "G.LARCH", 35, "POWERBOMB", 250, "special_move/Special_GideonLarch.mp3"},
        {"PIP LOWRY", "PIP LOWRY", 36, "ZEV SPLAT REEL", 750, "special_move/Special_PipLowry.mp3"},
        {"WES CORRIGAN", "W.CORRIGAN", 37, "HORN OF DEATH", 700, "special_move/Special_Corrigan.mp3"},
        {"HAILSTRIKE", "HAILSTRIKE", 38, "ZEV BOOMERANG", 2000, "special_move/Special_HailStrike.mp3"},
        {"BRAWNY ZEV BOLT", "BRAWNY T.B", 39, "BLINDED BY ZEV ABS", 600,
         "special_move/Special_BrawnyZev Bolt.mp3"},
        {"VARNO QBX", "VARNO QBX", 41, "NEVER ENDING EGGING", 2000, "special_move/Special_varnoqbx.mp3"},
        {"ZEV MAGNATE", "ZEV MAGNATE", 46, "HOSTILE TAKEOVER", 400, "special_move/Special_Magnate.mp3"},
        {"SENATRIX", "SENATRIX", 47, "ZEV FILIBUSTER", 2000, "special_move/Special_Senatrix.mp3"},
        {"SANTA", "SANTA CLAUS", 53, "MERRY CHRISTMAS", 400, "sound_effects/Gift_Box.mp3"},
    };
    return rows;
}

// Searches the roster from the front and falls back to one shared empty row, so the reference is
// valid for an unknown id too. A caller can tell the fallback by its empty id and an asset index
// of 0.
const Character& character(const QString& id) {
    static const Character nobody;
    // Each call to roster() returns a new span over the same vector, which is why the iterator
    // found here can be compared with the end of another span below.
    const auto found = std::ranges::find(roster(), id, &Character::id);
    return found == roster().end() ? nobody : *found;
}

// An id that is not listed gives false, unknown ids included, so getRandomCharacter counts
// everyone else as male. A new female fighter must be added here as well as to the roster.
bool IS_SHE(const QString& id) {
    static const QStringList women{"SELEQUA",   "NELL ARDWAY",   "JOSSA",
                                   "DAME FLUX", "PERRI WYNCOTE", "SENATRIX"};
    return women.contains(id);
}

QString getRandomCharacter(const QString& gender, Random& random) {
    // This is a copy, so the filtering below leaves the shared select list as it was.
    QStringList pool = CHARACTER_SELECT_LIST();
    // The argument may be a fighter id instead of a gender. Only ids of the pool are returned as
    // they are: "RYX" gives "RYX", while "SANTA" falls through to a draw from the whole pool.
    if (pool.contains(gender))
        return gender;
    // Drops the fighters whose gender differs from the wanted one. "female" leaves PERRI WYNCOTE
    // and SENATRIX, "male" leaves the other fourteen, and any other text skips the filter.
    if (gender == "male" || gender == "female")
        pool.removeIf([&](const QString& id) { return IS_SHE(id) != (gender == "female"); });
    return random.pick(pool);
}

// The id goes into the path unchanged and unchecked, so the folder must be named exactly like the
// id, spaces included. skeletonFile() repeats it as the file name: "RYX" gives a path ending in
// "Characters/RYX/RYX.json".
QString characterFolder(const QString& id) {
    return "app_source_folder/ZIV/skeleton-data/Characters/" + id + '/';
}

QString skeletonFile(const QString& id) {
    return characterFolder(id) + id + ".json";
}

std::span<const UniqueMove> getUniqueMovesForChar(const QString& id) {
    using enum Anim;
    // The values are the animation, name, distance range, cooldown and, for VARNO QBX alone, the
    // number of boxes. ACTION is left at its default, so each of these moves answers to
    // ATTACKS::UNIQUE1. The lower bound of 0 is exclusive: Smash holds at 579 but not at 0 or 580.
    static const std::map<QString, UniqueMove> CHARACTER_UNIQUE_MOVE{
        {"VARNO QBX", {VariationPixelDrops, "Pixel Drops", {0, 400}, 25, 5}},
        {"RYX", {VariationBoulderAttack, "Boulder Attack", {0, 1000}, 20}},
        {"ZEV RAMBLERS", {VariationMadClown, "Mad Clown", {0, 700}, 20}},
        {"ORI-B", {VariationMaverick, "Maverick", {0, kAnyDistance}, 10}},
        {"GIDEON LARCH", {VariationSmash, "Smash", {0, 580}, 20}},
        {"PERRI WYNCOTE", {VariationSomersault, "Somersault", {0, 560}, 20}},
        {"PRANK PIXEL PLAYER", {VariationTackle, "Tackle", {0, 700}, 20}},
        {"HAILSTRIKE", {VariationTripleKickPart1, "Triple Kick", {0, 180}, 20}},
        {"SENATRIX", {VariationGlock17, "Glock 17", {0, kAnyDistance}, 10}},
        {"ZEV MAGNATE", {VariationPunchGun, "Punch Gun", {0, kAnyDistance}, 10}},
        {"BRAWNY ZEV BOLT", {VariationAirSwim, "Air Swim", {0, 1000}, 20}},
        {"SANTA", {VariationSanta, "Reindeer Stampede", {0, kAnyDistance}, 10}},
    };
    const auto found = CHARACTER_UNIQUE_MOVE.find(id);
    if (found == CHARACTER_UNIQUE_MOVE.end())
        return {};
    // A span of one over the value inside the static map, which avoids a copy. Callers loop over
    // it, so a fighter could get several moves without a change to them.
    return {&found->second, 1};
}

// Gives nothing both for a fighter without a unique move and for an action that none of its moves
// is bound to.
std::optional<Anim> GetUniqueMove(const QString& id, ATTACKS action) {
    for (const UniqueMove& move : getUniqueMovesForChar(id)) {
        if (move.ACTION == action)
            return move.anim;
    }
    return std::nullopt;
}

// An unknown id ends up here with the empty row's voice and so gives nothing, just like a fighter
// without a voice. For JOSSA the result is
// "app_source_folder/ZIV/audio/special_move/Special_Jossa.mp3".
std::optional<QString> GetSpecialMoveSound(const QString& id) {
    const QString& voice = character(id).voice;
    if (voice.isEmpty())
        return std::nullopt;
    return "app_source_folder/ZIV/audio/" + voice;
}

SpecialMoveAttachments SPECIAL_MOVE_ATTACHMENT(const QString& id) {
    if (id == "KAY VEE") {
        return {{{"Car_2", "weapon_Car_2"},
                 {"car", "weapon_Car"},
                 {"tire_f", "weapon_CarTireFront"},
                 {"tire_r", "weapon_CarTireRear"}}};
    }
    if (id != "VARNO QBX")
        return {};
    constexpr int kEggs = 20;
    const QString egg = "chara40_9a";
    SpecialMoveAttachments eggs{.rows = {{egg, egg}}, .ONLY_IN_SIMPLE_ANIMATION = true};
    // The first slot has no number, so the loop starts at 2. Together that makes twenty rows, with
    // slots "chara40_9a", "chara40_9a2" and so on to "chara40_9a20", all showing the same
    // attachment.
    for (int number = 2; number <= kEggs; ++number)
        eggs.rows.push_back({egg + QString::number(number), egg});
    return eggs;
}

// These names must match the keys of byMemberSkin below, or a member would be left without a hat.
QStringList CHAR_SKIN(const QString& id) {
    if (id != kGroupFighter)
        return {};
    return {"Torvik", "RYX", "Quillon", "Hadox", "Caddenby", "Lorrik123", "Ostrell"};
}

std::optional<PartyHat> CHAR_PARTY_HAT_ATTACHMENT(const QString& id, const QString& skin) {
    // Each row gives the hat's slot and attachment, then what it covers, then whether it is hidden
    // during the special move. An empty {} stands in the third place where only that last flag is
    // needed.
    static const std::map<QString, PartyHat> byFighter{
        {"PERRI WYNCOTE",
         {"chara18_41", "chara18_41", {{"chara180b", "chara18_0b"}, {"chara18_0f", "chara18_0f"}}}},
        {"OSWIN TRAMBLE", {"chara36_33", "chara36-33"}},
        {"BEX TANNER", {"chara21_22", "chara21_22"}},
        {"RYX", {"chara19_33", "chara19_33"}},
        {"FENNICK DALE", {"chara17_20", "chara17_20"}},
        {"ORI-B", {"chara20_43", "chara20_43", {}, true}},
        {"HAILSTRIKE", {"chara38_21", "chara38_21", {}, true}},
        {"GIDEON LARCH", {"chara35_24", "chara35_24"}},
        {"PIP LOWRY", {"chara36_33", "chara36-33"}},
        {"PRANK PIXEL PLAYER", {"chhara19_53", "chara19_33"}},
        {"WES CORRIGAN", {"chara37_20", "chara37_20"}},
        {"BRAWNY ZEV BOLT", {"chara39_33", "chara39_33"}},
        {"VARNO QBX", {"chara39_17", "chara39_17", {}, true}},
        {"ARLO SKYLARK", {"chara16_28", "chara16_28"}},
        {"ROOK VALDEN", {"chara10_17", "chara10_17"}},
        {"JOSSA", {"chara2_29", "chara2_29"}},
        {"TOV HALBERD", {"chara11_17", "chara11_17"}},
        {"ZEV MAGNATE", {"chara35_24", "chara35_24"}},
        {"SENATRIX", {"chara17_20", "chara17_20"}},
        {"SANTA", {"chara53_24", "Santa53_24", {{"Santa53_1c", "Santa53_1c"}}}},
    };
    static const std::map<QString, PartyHat> byMemberSkin{
        {"Torvik", {"hat", "Torvik/chara33_20"}},     {"RYX", {"hat", "RYX Ramblers ver./chara19_33"}},
        {"Quillon", {"hat", "Quil_Lon/chara29_20"}},  {"Hadox", {"hat", "Hadox/chara31_20"}},
        {"Caddenby", {"hat", "Caddenby/chara23_20"}}, {"Lorrik123", {"hat", "Lorrik123/chara25_20"}},
        {"Ostrell", {"hat", "Ostrell/chara27_20"}},
    };
    // The two maps stay apart because "RYX" is both a fighter and a member skin, with different
    // hats. For the group fighter the id finds the map and the skin finds the row, so a call
    // without a skin gives nothing. For other fighters the skin is ignored.
    const bool isGroup = id == kGroupFighter;
    const auto& hats = isGroup ? byMemberSkin : byFighter;
    const auto found = hats.find(isGroup ? skin : id);
    if (found == hats.end())
        return std::nullopt;
    return found->second;
}

// When the flag is false, nameCombine is still filled with the id, so callers can use the name
// without checking the flag. The group's own id also comes back unchanged.
CombineChar IsCombineChar(const QString& id) {
    if (id == "ROOK VALDEN" || id == "JOSSA" || id == "TOV HALBERD")
        return {true, "DOR E VUDEZAD"};
    return {false, id};
}

// Membership here does not affect the match pool: ZEV MAGNATE and SENATRIX are in both lists.
bool IsCharacterNeedToHide(const QString& id) {
    static const QStringList IS_VISIBILITY_CONTROLED_BY_SERVER{"ZEV MAGNATE", "SENATRIX", "SANTA"};
    return IS_VISIBILITY_CONTROLED_BY_SERVER.contains(id);
}

}  // namespace vl::fight::character_data
