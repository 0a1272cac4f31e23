#pragma once

#include <QPointF>

#include "bake/fighters/choreography.h"

namespace vl::bake {

/// A fighter's proportions, as multiples of the standard figure's.
struct Build {
    double legs = 1;    ///< Length.
    double arms = 1;    ///< Length.
    double trunk = 1;   ///< Height of the torso.
    double girth = 1;   ///< Width of the torso.
    double muscle = 1;  ///< Thickness of the limbs.
    double fists = 1;   ///< Size.
};

/// A bone within its parent, facing right with y up, turning counter-clockwise. At 0 degrees a limb hangs
/// down.
struct Joint {
    QString name;
    QString parent;
    QPointF position;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
};

/// Every bone of a figure of that build in that pose: always the same bones, parents first.
std::vector<Joint> solveRig(const Build& build, const Pose& pose);

}  // namespace vl::bake
