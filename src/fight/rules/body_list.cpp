/*
 * Ties each fighter id to the names of the skeleton attachments that serve as its body parts. The
 * table is built once, on first use, from an asset number plus the names that break the usual
 * pattern, and attachment() then picks one part's name out of a row.
 */
#include "fight/rules/body_list.h"

namespace vl::fight {
namespace {

/// Attachments are named after the fighter's asset number and the number of the part.
BodyList numbered(int asset, BodyList exceptions = {}) {
    const auto fill = [asset](QString& name, int part) {
        // A name given in the table wins over the pattern: numbered(15, {.body = "chara15_3a_v2"})
        // keeps that body and gets "chara15_1" as its head. The fields head2 and hair are not
        // filled, so empty still means none.
        if (name.isEmpty())
            name = QString("chara%1_%2").arg(asset).arg(part);
    };
    fill(exceptions.head, 1);
    fill(exceptions.body, 3);
    fill(exceptions.lefthand, 7);
    fill(exceptions.righthand, 10);
    fill(exceptions.rightfoot, 13);
    fill(exceptions.leftfoot, 16);
    return exceptions;
}

}  // namespace

const QString& BodyList::attachment(BodyPart part) const {
    switch (part) {
    case BodyPart::Head: return head;
    case BodyPart::LeftHand: return lefthand;
    case BodyPart::RightHand: return righthand;
    case BodyPart::LeftFoot: return leftfoot;
    case BodyPart::RightFoot: return rightfoot;
    // Leaving the switch here lets the final return also cover a value outside the enum. The
    // reference points into this BodyList and must not outlive it.
    case BodyPart::Body: break;
    }
    return body;
}

const std::map<QString, BodyList>& character_rules::getBodyList() {
    static const std::map<QString, BodyList> BDY_LIST{
        {"OSWIN TRAMBLE", numbered(15, {.body = "chara15_3a_v2"})},
        {"ARLO SKYLARK", numbered(16)},
        {"FENNICK DALE", numbered(17)},
        {"PERRI WYNCOTE", numbered(18, {.head = "chara18_1a",
                                        .body = "chara18_3_v2",
                                        .leftfoot = "chara18_16_v2",
                                        .rightfoot = "chara18_13_v2",
                                        .hair = "chara18_1b"})},
        {"RYX", numbered(19, {.body = "chara19_3a"})},
        {"ORI-B", numbered(20)},
        {"BEX TANNER", numbered(21)},
        {"PRANK PIXEL PLAYER", numbered(22)},
        {"GIDEON LARCH", numbered(35)},
        {"PIP LOWRY", numbered(36)},
        {"WES CORRIGAN", numbered(37)},
        {"HAILSTRIKE", numbered(38, {.head2 = "chara38_1b"})},
        {"BRAWNY ZEV BOLT", numbered(39)},
        {"VARNO QBX", numbered(41)},
        {"ZEV MAGNATE", numbered(46)},
        {"SENATRIX", numbered(47)},
    };
    return BDY_LIST;
}

}  // namespace vl::fight
