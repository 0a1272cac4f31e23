#include "bake/fighters/rig.h"

#include <QTransform>
#include <QtMath>

namespace vl::bake {
namespace {

// The standard figure, which the drawings of the wardrobe are made to fit.
constexpr double kArmBone = 42;
constexpr double kLegBone = 51;
constexpr double kNeckHeight = 86;
constexpr double kShoulderHeight = 64;
constexpr double kShoulderSpread = 25;
constexpr QPointF kHipSocket(10, -5);
constexpr QPointF kHeel(-15, -21);
constexpr QPointF kToe(33, -21);

/// The point above the hip that a tucked figure spins about.
constexpr QPointF kRollPivot(22, 52);

/// The bone whose motion moves the fighter over the stage. It carries nothing, or a lunge would show twice.
constexpr QPointF kRootBody(3.976, 115.675);

QPointF turned(QPointF point, double degrees) {
    return QTransform().rotate(degrees).map(point);
}

/// A limb of two equal bones, aimed at a target.
struct Bend {
    double upper = 0;  ///< The first bone's rotation.
    double lower = 0;  ///< The second's, relative to it.
    double stretch = 1;
};

/// `direction` is 0 ahead and 90 up; `side` is 1 for a knee and -1 for an elbow.
Bend bendTowards(double direction, double reach, double side) {
    const double fold = qRadiansToDegrees(std::acos(std::min(reach, 1.0))) * side;
    return {direction + 90 + fold, -2 * fold, std::max(reach, 1.0)};
}

void addArm(std::vector<Joint>& joints, const QString& side, QPointF shoulder, const Pose::Hand& hand,
            double wrist, const Build& build, const Pose& pose) {
    const Bend bend = bendTowards(hand.angle, hand.reach, -1);
    const QPointF bone(0, -kArmBone * build.arms);
    joints.push_back({side + "_arm", "torso", shoulder, bend.upper + pose.lean, 1, bend.stretch});
    joints.push_back({side + "_forearm", side + "_arm", bone, bend.lower});
    joints.push_back({side + "_hand", side + "_forearm", bone, -wrist, hand.size, hand.size / bend.stretch});
}

void addLeg(std::vector<Joint>& joints, const QString& side, QPointF socket, const Pose::Foot& foot,
            const Build& build, const Pose& pose) {
    // However the foot is pitched, its lowest point stays out of the ground.
    const double clearance =
        -std::min({turned(kHeel, -foot.pitch).y(), turned(kToe, -foot.pitch).y(), kHeel.x()});
    const QPointF ankle(foot.x * build.legs,
                        std::max(foot.y * build.legs - kHeel.y(), clearance * foot.size));
    const QPointF span = ankle - QPointF(pose.hipX, pose.hipY) * build.legs - turned(socket, -pose.lean);
    const QPointF bone(0, -kLegBone * build.legs);
    const Bend bend = bendTowards(qRadiansToDegrees(std::atan2(span.y(), span.x())),
                                  std::hypot(span.x(), span.y()) / (-2 * bone.y()), 1);
    joints.push_back({side + "_thigh", "torso", socket, bend.upper + pose.lean, 1, bend.stretch});
    joints.push_back({side + "_shin", side + "_thigh", bone, bend.lower});
    joints.push_back({side + "_foot", side + "_shin", bone, -foot.pitch - bend.upper - bend.lower, foot.size,
                      foot.size / bend.stretch});
}

}  // namespace

std::vector<Joint> solveRig(const Build& build, const Pose& pose) {
    const QPointF hip =
        QPointF(pose.hipX, pose.hipY) * build.legs + kRollPivot - turned(kRollPivot, -pose.roll);
    std::vector<Joint> joints{
        {"root"},
        {"root_body", "root", kRootBody + QPointF(pose.travel * build.legs, 0)},
        {"torso", "root", hip, -pose.lean - pose.roll},
        {"head", "torso", {2, kNeckHeight * build.trunk}, -pose.head},
        {"cape", "torso", {-14 * build.girth, (kShoulderHeight + 10) * build.trunk}, -pose.wind},
    };
    const QPointF shoulder(kShoulderSpread * build.girth * (1 - 1.6 * pose.twist),
                           kShoulderHeight * build.trunk);
    addArm(joints, "l", {-shoulder.x(), shoulder.y()}, pose.nearHand, pose.wrist, build, pose);
    addArm(joints, "r", shoulder, pose.farHand, 0, build, pose);
    const QPointF socket(kHipSocket.x() * build.girth, kHipSocket.y());
    addLeg(joints, "l", {-socket.x(), socket.y()}, pose.nearFoot, build, pose);
    addLeg(joints, "r", socket, pose.farFoot, build, pose);
    return joints;
}

}  // namespace vl::bake
