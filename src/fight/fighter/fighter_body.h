#pragma once

#include <map>

#include "fight/fighter/head_size.h"
#include "fight/fighter/skeleton_anims.h"
#include "fight/kit/constants.h"
#include "fight/kit/utils.h"
#include "fight/rules/character_rules.h"

namespace vl::fight {

/// Where a fighter can be hit, in the fight layer.
using HitBox = QRectF;

/// A fighter's skeletal figure, with the channel's avatar for a head. Its group stands at the fighter's
/// position in the fight layer; the positions of its parts are relative to that.
/// One animation's poses, frame by frame, facing left: the figure's bounds, and where the root stands.
struct PoseSweep {
    std::vector<QRectF> bounds;
    std::vector<double> rootX;
};

class FighterBody : public skeletonAnims {
public:
    enum class FollowUps { Queued, Skipped };
    enum class Change { Animated, AtOnce };

    struct Strike {
        QPointF point;  ///< In the fight layer.
        bool headHit = false;
    };

    static constexpr char kWeaponSlot[] = "l_weapon";

    /// Throws SkeletonError when the fighter's data is missing or lacks anything that a match relies on.
    FighterBody(Group& parent, const QString& id, Weak<Node> headImage);

    /// Starts an animation, and behind it those that its rules lead to.
    void changeAnim(Anim anim, FollowUps followUps = FollowUps::Queued);
    void updateAnim();

    QPointF partPosition(BodyPart part) const { return placement(part).centre; }

    /// The head's centre in content coordinates, with its unzoomed size.
    QRectF getHeadPosition() const;
    void headVisibility(bool visible);
    void SetBigger(Change change = Change::Animated);

    /// The root bone, whose travel moves the fighter. It is never mirrored, and its y points up.
    QPointF rootOffset() const;

    /// The bounds that the figure will take in the frames left of its animation, in the fight layer, with the
    /// group where it stands now. `follow` turns how far the root will have advanced by then into how far
    /// the fighter follows it, towards the way it faces.
    QRectF boundsAhead(const std::function<double(double advance)>& follow) const;

    /// How far behind its x, away from the way it faces, the figure reaches at most in that animation.
    double reachBack(Anim anim) const;

    /// How far the planted foot has slid since the last call, which is how far the fighter has walked.
    double move_x(bool isInAir);
    void move_x_ended() { plantedFoot_.reset(); }

    /// Shows an attachment, which then strikes as the weapon. The empty name empties the slot.
    void UseAttachment(const QString& name, const QString& slot = kWeaponSlot);
    std::optional<SlotPlacement> GetWeaponDetail() const;

    /// The parts are known by their slots, so they are the same in every skin.
    void SetSkin(const QString& name) { group.skeleton().setSkin(name); }

    /// `specialOf` names the attacker when the box is for its special move, which may reach wider.
    HitBox getCollisionBody(const QString& specialOf = {}) const;

    /// Where the first of the limbs, or else the weapon, touches the opponent.
    std::optional<Strike> collision(const HitBox& target, Facing direction, const SkipBodyPart& skipped,
                                    ForcedAxes byDistance) const;

    /// The x in the fight layer at which an item with those bounds touches one of the parts.
    std::optional<double> weaponCollision(const QRectF& item, std::span<const BodyPart> parts) const;

private:
    struct PlantedFoot {
        BodyPart foot;
        double x;
    };

    void dress(Weak<Node> headImage);
    SlotPlacement placement(BodyPart part) const;
    QRectF boundsInLayer(const SlotPlacement& part) const;
    BodyPart lowerFoot() const;
    std::optional<SlotPlacement> strikingPart(const QRectF& target, const SkipBodyPart& skipped,
                                              ForcedAxes byDistance) const;

    const BodyList& bodyList_;
    std::array<size_t, kBodyParts.size()> slots_{};
    Bone* headBone_ = nullptr;
    const Bone* rootBone_ = nullptr;
    Weak<Node> avatar_;
    HeadSize headSize_;
    std::optional<size_t> weaponSlot_;
    std::optional<PlantedFoot> plantedFoot_;
    const PoseSweep& sweepOf(const Clip& clip) const;

    mutable std::map<const Clip*, PoseSweep> sweeps_;
};

}  // namespace vl::fight
