#include "bake/fighters/rig.h"

#include <QLineF>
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
constexpr QPointF kNape(-14, 74);
constexpr QPointF kGrip(0, -19);
constexpr double kFistRadius = 20;
constexpr double kKneeRadius = 15;
constexpr QPointF kHeel(-15, -21);
constexpr QPointF kToe(33, -21);

/// How much of their spread the shoulders cross in a full twist.
constexpr double kShoulderSwing = 1.6;

/// A weapon leans away from the thumb, so that a fighter on guard does not hold it across the avatar.
constexpr double kGripTilt = -56;

// How far, and in what steps, a limb gives way to the ground.
constexpr double kLeastReach = 0.4;
constexpr double kLeastLegLength = 0.7;
constexpr double kStep = 0.01;

/// The point above the hip that a tucked figure spins about.
constexpr QPointF kRollPivot(40, 56);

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

/// Where a bone of that length and rotation ends, from its joint.
QPointF along(double length, double rotation) {
    return turned({0, -length}, rotation);
}

/// Works out the limbs of one pose, keeping fists, knees and soles out of the ground whatever the build.
class Solver {
public:
    Solver(const Build& build, const Pose& pose)
        : build_(build), pose_(pose), hip_(QPointF(pose.hipX, pose.hipY) * build.legs) {}

    std::vector<Joint> solve() {
        joints_ = {
            {"root"},
            {"root_body", "root", kRootBody + QPointF(pose_.travel * build_.legs, 0)},
            {"torso", "root", hip_ + kRollPivot - turned(kRollPivot, -pose_.roll), -pose_.lean - pose_.roll},
            {"head", "torso", {2, kNeckHeight * build_.trunk}, -pose_.head},
            {"cape", "torso", {kNape.x() * build_.girth, kNape.y() * build_.trunk}, -pose_.wind},
        };
        const QPointF shoulder(kShoulderSpread * build_.girth * (1 - kShoulderSwing * pose_.twist),
                               kShoulderHeight * build_.trunk);
        addArm("l", {-shoulder.x(), shoulder.y()}, pose_.nearHand, pose_.wrist);
        joints_.push_back({"l_grip", "l_hand", kGrip * build_.fists - turned(kGrip, kGripTilt), kGripTilt});
        addArm("r", shoulder, pose_.farHand, 0);
        const QPointF socket(kHipSocket.x() * build_.girth, kHipSocket.y());
        addLeg("l", {-socket.x(), socket.y()}, pose_.nearFoot);
        addLeg("r", socket, pose_.farFoot);
        return joints_;
    }

private:
    QPointF onTorso(QPointF point) const { return hip_ + turned(point, -pose_.lean); }

    void addArm(const QString& side, QPointF shoulder, const Pose::Hand& hand, double wrist) {
        const double bone = kArmBone * build_.arms;
        const auto fistHeight = [&](const Bend& bend) {
            const double forearm = bone * bend.stretch - kGrip.y() * build_.fists * hand.size;
            return (onTorso(shoulder) + along(bone * bend.stretch, bend.upper) +
                    along(forearm, bend.upper + bend.lower))
                .y();
        };
        Bend bend = bendTowards(hand.angle, hand.reach, -1);
        const bool pointsDown = std::sin(qDegreesToRadians(hand.angle)) < -0.5;
        for (double reach = hand.reach; pointsDown && reach > kLeastReach && fistHeight(bend) < kFistRadius;
             reach -= kStep)
            bend = bendTowards(hand.angle, reach, -1);

        joints_.push_back({side + "_arm", "torso", shoulder, bend.upper + pose_.lean, 1, bend.stretch});
        joints_.push_back({side + "_forearm", side + "_arm", {0, -bone}, bend.lower});
        joints_.push_back(
            {side + "_hand", side + "_forearm", {0, -bone}, -wrist, hand.size, hand.size / bend.stretch});
    }

    void addLeg(const QString& side, QPointF socket, const Pose::Foot& foot) {
        const double clearance =
            -std::min({turned(kHeel, -foot.pitch).y(), turned(kToe, -foot.pitch).y(), kHeel.x()});
        const QPointF ankle(foot.x * build_.legs,
                            std::max(foot.y * build_.legs - kHeel.y(), clearance * foot.size));
        const QLineF span(onTorso(socket), ankle);
        const double bone = kLegBone * build_.legs;

        // A knee that would sink swings out towards the viewer instead, which shortens the leg.
        Bend bend;
        for (double length = 1; length > kLeastLegLength; length -= kStep) {
            bend = bendTowards(-span.angle(), span.length() / (2 * bone * length), 1);
            bend.stretch *= length;
            if ((span.p1() + along(bone * bend.stretch, bend.upper)).y() >= kKneeRadius)
                break;
        }

        joints_.push_back({side + "_thigh", "torso", socket, bend.upper + pose_.lean, 1, bend.stretch});
        joints_.push_back({side + "_shin", side + "_thigh", {0, -bone}, bend.lower});
        joints_.push_back({side + "_foot",
                           side + "_shin",
                           {0, -bone},
                           -foot.pitch - bend.upper - bend.lower,
                           foot.size,
                           foot.size / bend.stretch});
    }

    const Build& build_;
    const Pose& pose_;
    QPointF hip_;
    std::vector<Joint> joints_;
};

}  // namespace

std::vector<Joint> solveRig(const Build& build, const Pose& pose) {
    return Solver(build, pose).solve();
}

}  // namespace vl::bake
