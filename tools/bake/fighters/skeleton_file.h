#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>

#include "bake/fighters/rig.h"

namespace vl::bake {

/// Puts one fighter's skeleton file together. It takes stage units facing right, and writes the file's own
/// units facing left.
class SkeletonFile {
public:
    SkeletonFile(const Build& build, const Pose& stance);

    /// Adds a slot in front of the others, showing `attachment` unless that is empty.
    void addSlot(const QString& slot, const QString& bone, const QString& attachment = {});

    /// Lets the slot show a picture that covers `bounds` around its bone.
    void addAttachment(const QString& slot, const QString& name, const QRectF& bounds);

    /// Adds the move as this build performs it. Props that the fighter does not own are left out.
    void addAnimation(const QString& name, const Move& move);

    QByteArray json() const;

private:
    Build build_;
    std::vector<Joint> setup_;
    QJsonArray slots_;
    QJsonObject skin_;
    QJsonObject animations_;
};

}  // namespace vl::bake
