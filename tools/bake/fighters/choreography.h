#pragma once

#include <QString>

#include "bake/fighters/source_text.h"

namespace vl::bake {

/// The figure at one moment, facing right with y up, in the lengths of the standard build. Angles are
/// degrees. Hands and feet are placed, and the rig finds the elbows and knees.
struct Pose {
    struct Hand {
        double angle = 0;  ///< From the shoulder: 0 is ahead, 90 is up.
        double reach = 1;  ///< In arm lengths; above 1 the arm stretches.
        double size = 1;
    };
    struct Foot {
        double x = 0;
        double y = 0;      ///< 0 is on the ground.
        double pitch = 0;  ///< Toes down.
        double size = 1;
    };

    double hipX = 0;
    double hipY = 0;
    double lean = 0;    ///< Of the torso, forwards.
    double head = 0;    ///< Forwards, relative to the torso.
    double twist = 0;   ///< 1 brings the near shoulder to the front.
    double roll = 0;    ///< Of the whole figure, forwards.
    double wrist = 0;   ///< Of the near hand, which holds the weapon; thumb down.
    double wind = 0;    ///< How far a cape or scarf blows back.
    double travel = 0;  ///< How far the fighter has moved ahead since the clip began.
    Hand nearHand;
    Hand farHand;
    Foot nearFoot;
    Foot farFoot;
};

/// One animation, the same for every fighter.
struct Move {
    struct Event {
        int frame = 0;
        QString text;
        int number = 0;
    };
    /// From that frame on the slot shows that picture, or nothing.
    struct Prop {
        int frame = 0;
        QString slot;
        QString name;
    };

    static constexpr char kHeldSlot[] = "hold";    ///< In the near hand.
    static constexpr char kShellSlot[] = "shell";  ///< Over the whole figure.

    std::vector<Pose> frames;  ///< From frame 0 to the last.
    std::vector<Event> events;
    std::vector<Prop> props;
};

/// The poses and clips of assets/fighters/clips/.
struct Choreography {
    explicit Choreography(const QDir& folder);

    Pose stance;
    std::map<QString, Move> moves;
};

}  // namespace vl::bake
