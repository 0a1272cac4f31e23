// Holds every fighter's baked skeleton against what the match relies on. A fault here is a match that never
// ends or a blow that visibly misses.

#include <gmock/gmock.h>

#include <QFile>
#include <QLineF>
#include <QtMath>

#include "engine/base/resources.h"
#include "engine/skeleton/skeleton.h"
#include "fight/rules/character_data.h"
#include "fight/rules/character_rules.h"
#include "fight/rules/move_list.h"
#include "fight/rules/weapon_data.h"

namespace vl::fight {
namespace {

using namespace character_data;
using character_rules::get_constraints;
using enum Anim;
using enum BodyPart;

constexpr double kScale = 0.35;
// A double on purpose, since frame / kFps would otherwise divide whole numbers: frame 10 has to
// become 0.333 seconds, not 0.
constexpr double kFps = 30;
constexpr double kTargetHalfWidth = 80;
constexpr double kClosestDistance = 160;
// The fewest frames that must lie between two hits of one animation.
constexpr int kRehitLock = 7;

/// One fighter, facing right, that can be put into any frame of any animation.
class Figure {
public:
    explicit Figure(const QString& id)
        : body_(character_rules::getBodyList().at(id)),
          skeleton_(SkeletonData::load(skeletonFile(id), kScale)) {
        // After the flip, a larger x means farther ahead. The reach and pace sums below depend on
        // that.
        skeleton_.setFlipX(true);
    }

    Skeleton& skeleton() { return skeleton_; }
    const Clip& clip(Anim anim) const { return skeleton_.data().clips.at(animName(anim)); }
    // Rounded, because a duration stored in seconds seldom gives a whole number of frames exactly.
    int length(Anim anim) const { return qRound(clip(anim).duration * kFps); }

    std::vector<int> framesOf(Anim anim, const QString& event) const {
        std::vector<int> frames;
        for (const SkeletonEvent& candidate : clip(anim).events) {
            // Events are told apart by their string value.
            if (candidate.stringValue == event)
                frames.push_back(qRound(candidate.time * kFps));
        }
        return frames;
    }

    // The pose stays until the next call, so values read from the figure must be copied before it
    // is moved again. The world transform has to be updated after posing, or placements would
    // still describe the previous frame. Returning the figure lets a reading be chained on.
    Figure& at(Anim anim, int frame) {
        skeleton_.pose(clip(anim), frame / kFps);
        skeleton_.updateWorldTransform();
        return *this;
    }

    // Looks through the slots in draw order and keeps those that currently show the named picture.
    // The result is empty when no slot shows it.
    std::vector<SlotPlacement> showing(const QString& attachment) const {
        std::vector<SlotPlacement> found;
        for (size_t slot = 0; slot < skeleton_.data().drawOrder.size(); ++slot) {
            if (const auto placement = skeleton_.placement(slot);
                placement && placement->attachment->name == attachment)
                found.push_back(*placement);
        }
        return found;
    }

    // Gives the upright box around a rotated picture. A picture 40 wide and 20 high turned by 90
    // degrees yields a box 20 wide and 40 high. The flip can make xScale negative, hence the
    // absolute width. The part must be showing, since at(0) throws on an empty list.
    QRectF bounds(BodyPart part) const {
        const SlotPlacement image = showing(body_.attachment(part)).at(0);
        const double width = std::abs(image.attachment->width * image.xScale);
        const double height = image.attachment->height * image.yScale;
        const double cos = std::abs(std::cos(qDegreesToRadians(image.rotation)));
        const double sin = std::abs(std::sin(qDegreesToRadians(image.rotation)));
        const QPointF half = QPointF(width * cos + height * sin, width * sin + height * cos) / 2;
        return {image.centre - half, image.centre + half};
    }

    QPointF centre(BodyPart part) const { return bounds(part).center(); }
    // Y grows downwards, so the larger value is the lower foot. A tie goes to the left one.
    BodyPart lowerFoot() const { return centre(RightFoot).y() > centre(LeftFoot).y() ? RightFoot : LeftFoot; }

    /// How far ahead the animation has carried the fighter.
    double travel() {
        // The flip mirrors the root's own axis, so moving ahead lowers local.x and the difference
        // comes out positive.
        const Bone& root = *skeleton_.findBone("root_body");
        return root.setup.x - root.local.x;
    }

private:
    const BodyList& body_;
    Skeleton skeleton_;
};

class FighterData : public testing::TestWithParam<QString> {
protected:
    void expectPicture(const QString& name) const {
        EXPECT_TRUE(QFile::exists(resourcePath(characterFolder(id) + name + "@2x.png")))
            << name.toStdString();
    }

    /// The pace of a walk: how far the lower foot slides, on average, in a frame.
    double pace(Anim walk) {
        // Adds up how far the planted foot slips back and divides by all frames. A frame in which
        // the other foot takes over adds no distance but still counts. With 20 frames, of which 18
        // keep their foot and slide 20 each, the pace is 18.
        double slid = 0;
        for (int frame = 0; frame < figure.length(walk); ++frame) {
            const BodyPart planted = figure.at(walk, frame).lowerFoot();
            // Read before the figure moves on, because the next call to at() changes what centre()
            // returns.
            const double x = figure.centre(planted).x();
            if (figure.at(walk, frame + 1).lowerFoot() == planted)
                slid += x - figure.centre(planted).x();
            // A walk must not carry the fighter by its root, as the pace is taken from the feet
            // alone.
            EXPECT_EQ(figure.travel(), 0);
        }
        return slid / figure.length(walk);
    }

    /// The farthest start from which a striking part touches the lowest target: the smallest fighter,
    /// crouched.
    double reach(Anim attack, int frame) {
        // Worked out once and shared by all fighters. Subtracting 55 moves up from the centre of
        // the head.
        static const double lowestTop = Figure("PIP LOWRY").at(Duck, 10).centre(Head).y() - 55;
        figure.at(attack, frame);
        double farthest = 0;
        for (const BodyPart part : kBodyParts) {
            const QRectF limb = figure.bounds(part);
            // A part counts when it comes down at least to the target's top and does not begin
            // beyond 160 + 80 = 240, where it would be past a target standing at the closest
            // distance.
            const bool overlaps =
                limb.bottom() >= lowestTop && limb.left() <= kClosestDistance + kTargetHalfWidth;
            // A limb ending at 150 in a clip that has travelled 30 touches a target whose centre
            // is 150 + 80 + 30 = 260 away. Parts that the attack's row skips never count, and with
            // no part left the answer is 0.
            if (overlaps && !get_constraints(attack).skipBodyPart.contains(part))
                farthest = std::max(farthest, limb.right() + kTargetHalfWidth + figure.travel());
        }
        return farthest;
    }

    // Must stay declared before figure, which is built from it.
    const QString id = GetParam();
    Figure figure{id};
};

TEST_P(FighterData, HasEverythingThatTheTablesName) {
    Skeleton& skeleton = figure.skeleton();
    const BodyList& body = character_rules::getBodyList().at(id);
    EXPECT_EQ(skeleton.data().clips.size(), allAnims().size());
    EXPECT_TRUE(skeleton.findBone("head"));
    EXPECT_NEAR(skeleton.findBone("root_body")->setup.x, -11.36 * kScale, 0.01);
    // Exactly one slot may show each part, because bounds() reads the first match. The assertion
    // also protects the front() call below.
    for (const BodyPart part : kBodyParts)
        ASSERT_EQ(figure.showing(body.attachment(part)).size(), 1u) << body.attachment(part).toStdString();
    const Attachment& head = *figure.showing(body.head).front().attachment;
    EXPECT_EQ(head.width, head.height);
    // Puts the top of the head between 265 and 315 above the origin.
    EXPECT_NEAR(figure.at(Idle, 0).centre(Head).y() - head.height / 2, -290, 25);

    for (const auto& [place, attachment] : skeleton.data().skins.at("default"))
        expectPicture(attachment.name);
    EXPECT_TRUE(QFile::exists(resourcePath(GetCharName(id).replace(".png", "@2x.png"))));
    if (id == "VARNO QBX")
        expectPicture("weapon_PixelBox");
    if (id == "ZEV MAGNATE")
        expectPicture("chara46_19");

    // The weapon slot has to be empty until a weapon is put into it.
    EXPECT_FALSE(skeleton.placement(*skeleton.data().findSlot("l_weapon")));
    for (const Weapon* weapon : weapon_data::getWeaponsForChar(id))
        EXPECT_NO_THROW(skeleton.setAttachment("l_weapon", weapon->FILE_NAME));
    // A missing hat must not reach this line, since the optional is dereferenced unchecked.
    const PartyHat hat = *CHAR_PARTY_HAT_ATTACHMENT(id);
    EXPECT_NO_THROW(skeleton.setAttachment(hat.slotName, hat.fileName));
    for (const SlotAttachment& piece : hat.hiddenStuff)
        EXPECT_NO_THROW(skeleton.setAttachment(piece.slotName, piece.fileName));
}

TEST_P(FighterData, FiresTheEventsThatMoveAMatchOn) {
    // These clips fire an event of their own in place of "hit". Three of them are reactions, which
    // would otherwise be expected to have no event.
    const std::map<Anim, QString> launches{{Throw, "throw"},
                                           {VariationPixelDrops, "Variation-PixelDrops"},
                                           {VariationPunchGun, "boxingGlove"},
                                           {VariationSanta, "sled"},
                                           {DamageGrapple1, "ground"},
                                           {DamageGrapple2, "ground"},
                                           {DamageLarch, "ground"}};
    for (const Anim anim : allAnims()) {
        if (anim == SpecialAttack)
            continue;  // Its events differ by fighter; the match's tests play each one.
        SCOPED_TRACE(animName(anim).toStdString());
        const AnimConstraints& rules = get_constraints(anim);
        const bool isLaunch = launches.contains(anim);
        // VariationBounce is the one attack here that must fire nothing.
        const bool hasEvents = isLaunch || (rules.isAttack && anim != VariationBounce);
        const std::vector<int> frames = figure.framesOf(anim, isLaunch ? launches.at(anim) : "hit");
        ASSERT_EQ(std::ssize(frames), hasEvents ? rules.totalAttackInAnimation.value_or(1) : 0);
        // Rules out stray events. It also makes events[index] and frames[index] speak of the same
        // event in the loop below.
        ASSERT_EQ(figure.clip(anim).events.size(), frames.size());
        for (int index = 0; index < std::ssize(frames); ++index) {
            // The first event comes in frame 2 or later. After a hit in frame 5 the next may come
            // in frame 12 at the earliest.
            EXPECT_GE(frames[index], index == 0 ? 2 : frames[index - 1] + kRehitLock);
            EXPECT_LE(frames[index], figure.length(anim) - 2);
            // The hits of a combo are numbered from 1, and other events carry 0.
            EXPECT_EQ(figure.clip(anim).events[index].intValue, isCombo(anim) ? index + 1 : 0);
        }
    }
    // Adds the victim's fall to the attacker's clip, with one frame between the hit and the start
    // of the reaction. A hit in frame 10 and a landing in frame 15 give 26, which must still lie
    // within Grapple1.
    const int slam =
        figure.framesOf(Grapple1, "hit").front() + 1 + figure.framesOf(DamageGrapple1, "ground").front();
    EXPECT_LT(slam, figure.length(Grapple1));
}

TEST_P(FighterData, ItsLimbsMeetWhatTheyHit) {
    std::map<Anim, double> farthestStart{
        {PunchLight, 295}, {KickLight, 295}, {ComboPunch, 460}, {ComboKarate, 460}, {Swing, 260}};
    for (const Anim anim : {PunchHeavy, PunchHigh, PunchLow, PunchRun, KickHeavy, KickHigh, KickLow,
                            DuckPunch, DuckPunchHeavy, DuckKick, DuckKickHeavy, Grapple1})
        farthestStart[anim] = 260;
    for (const UniqueMove& move : getUniqueMovesForChar(id)) {
        // A range above 1000 is beyond any limb, so such a move has to touch only at the closest
        // distance.
        const bool isGun = move.DISTANCE.MAX > 1000;
        farthestStart[move.anim] = isGun ? kClosestDistance : move.DISTANCE.MAX;
    }
    for (const auto& [attack, distance] : farthestStart) {
        // Every hit of a combo must reach, not just the first. A clip without a "hit" event adds
        // no check.
        for (const int frame : figure.framesOf(attack, "hit"))
            EXPECT_GE(reach(attack, frame), distance)
                << animName(attack).toStdString() << " in frame " << frame;
    }
}

TEST_P(FighterData, WalksByItsFeet) {
    // Qualified because testing::Test has a member called Run, which would be found first. Walking
    // backwards slides the planted foot ahead, so that pace is negative.
    EXPECT_NEAR(pace(Anim::Run), 18, 4);
    EXPECT_NEAR(pace(WalkBackwards), -11, 3);
}

TEST_P(FighterData, StaysOnTheGroundAndJoinsItsClips) {
    // Compares the last frame of one clip with the first of another, part by part, and allows less
    // than one unit of jump. The end point is copied out before the figure takes the second pose.
    const auto expectJoined = [&](Anim from, Anim to) {
        for (const BodyPart part : kBodyParts) {
            const QPointF end = figure.at(from, figure.length(from)).centre(part);
            EXPECT_LT(QLineF(end, figure.at(to, 0).centre(part)).length(), 1)
                << "into " << animName(to).toStdString();
        }
    };
    for (const auto& [anim, rules] : character_rules::getAnims()) {
        SCOPED_TRACE(animName(anim).toStdString());
        EXPECT_NEAR(figure.at(anim, 1).travel(), 0, 0.1) << "the match drops the first frame's travel";
        if (rules.isLoop)
            expectJoined(anim, anim);
        // A successor in the air is left out of the comparison.
        if (rules.nextAnim && !get_constraints(*rules.nextAnim).isAir)
            expectJoined(anim, *rules.nextAnim);
        if (rules.isAir) {
            // A clip in the air must give back all its travel by its last frame.
            EXPECT_EQ(figure.at(anim, figure.length(anim)).travel(), 0);
        }
    }
    // The lying rows name no successor, so the loop above never compares them with their
    // stand-ups.
    expectJoined(LyingBack, StandupBack);
    expectJoined(LyingFront, StandupFront);
    // The sole may end between -1 and 5, close to the ground line at 0.
    for (const Anim anim : {Idle, Block, Duck, Dizzy, WinIdle})
        EXPECT_NEAR(figure.at(anim, 5).bounds(RightFoot).bottom(), 2, 3) << animName(anim).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pool, FighterData, testing::ValuesIn(CHARACTER_SELECT_LIST()),
                         [](const auto& fighter) {
                             // GoogleTest accepts only letters, digits and underscores in a name,
                             // so "ORI-B" becomes "ORI_B". The copy is needed because replace()
                             // edits in place and the parameter is const.
                             return QString(fighter.param).replace(' ', '_').replace('-', '_').toStdString();
                         });

}  // namespace
}  // namespace vl::fight
