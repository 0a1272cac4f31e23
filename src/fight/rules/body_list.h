#pragma once

#include <QString>

#include <array>
#include <map>

namespace vl::fight {

/// The parts of a fighter that the hit tests know. The left limbs are the ones nearer to the viewer.
enum class BodyPart { Head, Body, LeftHand, RightHand, LeftFoot, RightFoot };

inline constexpr std::array kBodyParts{BodyPart::Head,      BodyPart::Body,     BodyPart::LeftHand,
                                       BodyPart::RightHand, BodyPart::LeftFoot, BodyPart::RightFoot};

/// Which attachments of a fighter's skeleton are its body parts.
struct BodyList {
    QString head;
    QString body;
    QString lefthand;
    QString righthand;
    QString leftfoot;
    QString rightfoot;
    QString head2;  ///< A second attachment that takes the avatar; empty for none.
    QString hair;   ///< An attachment that is drawn hidden; empty for none.

    const QString& attachment(BodyPart part) const;
};

namespace character_rules {

/// The body list of every fighter that can fight, by fighter id.
const std::map<QString, BodyList>& getBodyList();

}  // namespace character_rules
}  // namespace vl::fight
