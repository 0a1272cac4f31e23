/*
 * Builds a fighter's skeletal figure and answers where its parts are, what they strike and how
 * much room they need. The constructor checks the character's data and ties each body part to a
 * slot, and `placement` reads the slot's current pose for the hit tests. `updateAnim` advances
 * that pose, so results hold only until its next call. Questions about later frames are answered
 * from poses sampled once per clip on a separate skeleton, which leaves the visible figure alone.
 */
#include "fight/fighter/fighter_body.h"

#include <QtMath>

#include "engine/base/loop.h"
#include "fight/fighter/movement.h"
#include "fight/kit/globals.h"
#include "fight/rules/character_data.h"
#include "fight/rules/weapon_data.h"

namespace vl::fight {
namespace {

using enum Anim;
using enum BodyPart;

constexpr double kMixSeconds = 0.1;
constexpr double kTargetMargin = 50;
constexpr double kHeadLineAboveCentre = 40;

const BodyList& bodyListOf(const QString& id) {
    if (id.isEmpty())
        throw SkeletonError("player.getCharacter: Player type may not be nil.");
    const auto found = character_rules::getBodyList().find(id);
    if (found == character_rules::getBodyList().end())
        throw SkeletonError(
            "When adding new characters, add collision components as illustrated at the top of this file");
    return found->second;
}

void require(bool isThere, const QString& id, const QString& what) {
    if (!isThere)
        throw SkeletonError(QString("The skeleton of %1 lacks %2").arg(id, what));
}

/// Faults in the data show here, and not in the middle of a match.
std::shared_ptr<const SkeletonData> loadChecked(const QString& id) {
    // Called only for its checks: an empty or unknown id throws before any skeleton is loaded.
    bodyListOf(id);
    const auto data = SkeletonData::load(character_data::skeletonFile(id), SKELETON_SCALE);
    require(data->findBone("head").has_value(), id, "the bone \"head\"");
    for (const Anim anim : allAnims())
        require(data->findClip(animName(anim)), id, animName(anim));
    const std::optional<size_t> hand = data->findSlot(FighterBody::kWeaponSlot);
    // The weapon slot may be absent as long as the character has no weapons.
    for (const Weapon* weapon : weapon_data::getWeaponsForChar(id))
        require(hand && data->findAttachment(*hand, weapon->FILE_NAME), id, weapon->FILE_NAME);
    return data;
}

// Blends have a direction, so Idle to Block and Block to Idle are separate entries.
void setMixes(AnimationState& state) {
    static const std::map<Anim, std::vector<Anim>> mixes{
        {Idle, {Block, Duck, KickPower, PunchPower}},
        {Block, {Idle}},
        {Duck, {Idle, BlockDuck, DuckPunchPower, DuckKickPower}},
        {BlockDuck, {Duck}},
        {KickPower, {KickHeavy, KickHigh, KickLow}},
        {PunchPower, {PunchHeavy, PunchHigh, PunchLow}},
        {DuckPunchPower, {DuckKick, DuckKickHeavy}},
        {DuckKickPower, {DuckPunch, DuckPunchHeavy}},
    };
    for (const auto& [from, targets] : mixes) {
        for (const Anim to : targets)
            state.setMix(animName(from), animName(to), kMixSeconds);
    }
}

double extraWidthForSpecial(const QString& attackerId) {
    static const QHash<QString, double> extras{{"GIDEON LARCH", 120}, {"ORI-B", 250}};
    return extras.value(attackerId);
}

QSizeF sizeOf(const SlotPlacement& part) {
    return {part.attachment->width, part.attachment->height};
}

// The upright box around a rotated part: 100 by 20 turned by 90 degrees becomes 20 by 100.
// Absolute values keep the size positive when a scale is mirrored.
QRectF boundsOf(const SlotPlacement& part) {
    const double width = std::abs(part.attachment->width * part.xScale);
    const double height = std::abs(part.attachment->height * part.yScale);
    const double cos = std::abs(std::cos(qDegreesToRadians(part.rotation)));
    const double sin = std::abs(std::sin(qDegreesToRadians(part.rotation)));
    return centred({width * cos + height * sin, width * sin + height * cos}).translated(part.centre);
}

PoseSweep sample(const std::shared_ptr<const SkeletonData>& data, const Clip& clip, const QString& hidden) {
    Skeleton skeleton(data);
    Bone* root = skeleton.findBone("root_body");
    PoseSweep sweep;
    const double frame = 1.0 / kFramesPerSecond;
    // The tolerance keeps rounding in the summed time from losing the last frame, and the clamp
    // below keeps the pose within the clip. Time 0 is sampled even for a clip without length, so a
    // sweep has at least one pose, which `boundsAhead` and `reachBack` rely on.
    for (double time = 0; time <= clip.duration + kClipTimeTolerance; time += frame) {
        skeleton.pose(clip, std::min(time, clip.duration));
        skeleton.updateWorldTransform();
        QRectF bounds;
        for (size_t slot = 0; slot < data->drawOrder.size(); ++slot) {
            const std::optional<SlotPlacement> part = skeleton.placement(slot);
            if (part && part->attachment->name != hidden)
                bounds |= boundsOf(*part);
        }
        sweep.bounds.push_back(bounds);
        sweep.rootX.push_back(root ? root->local.x : 0);
    }
    return sweep;
}

}  // namespace

FighterBody::FighterBody(Group& parent, const QString& id, Weak<Node> headImage)
    : skeletonAnims(parent.add<SkeletonNode>(loadChecked(id), character_data::characterFolder(id))),
      bodyList_(bodyListOf(id)),
      headBone_(group.skeleton().findBone("head")),
      rootBone_(group.skeleton().findBone("root_body")) {
    const std::vector<SlotData>& drawOrder = group.skeleton().data().drawOrder;
    // Looks up each part's slot once, by the attachment that the slot names in the skeleton data.
    // A part without a slot throws here, so `placement` can index directly.
    for (const BodyPart part : kBodyParts) {
        const auto slot = std::ranges::find(drawOrder, bodyList_.attachment(part), &SlotData::attachment);
        require(slot != drawOrder.end(), id, bodyList_.attachment(part));
        slots_[size_t(part)] = slot - drawOrder.begin();
    }
    setMixes(group.state());
    setFlipX(true);
    // Must come after `slots_` is filled, because the picture callback asks for the head's
    // placement.
    dress(std::move(headImage));
    SetBigger();
}

void FighterBody::dress(Weak<Node> headImage) {
    avatar_ = std::move(headImage);
    group.createImage = [this](const Attachment& attachment) -> Node* {
        // The avatar takes the place of the head's picture. The hair's picture is made but stays
        // hidden, and `sweepOf` leaves it out of the bounds to match.
        if (&attachment == placement(Head).attachment)
            return avatar_.get();
        Node& picture = group.addPicture(attachment);
        picture.setVisible(attachment.name != bodyList_.hair);
        return &picture;
    };
    group.updateWorld();
}

void FighterBody::changeAnim(Anim anim, FollowUps followUps) {
    const AnimConstraints* rules = &character_rules::get_constraints(anim);
    setAnimation({anim, rules->isLoop});
    // Queues the whole chain of successors. The chain in the rules must end, as only an entry
    // without `nextAnim` stops this loop.
    while (followUps == FollowUps::Queued && rules->nextAnim) {
        rules = &character_rules::get_constraints(*rules->nextAnim);
        addAnimation({rules->anim, rules->isLoop});
    }
}

void FighterBody::updateAnim() {
    headSize_.step();
    // The scale goes into the bone's setup values before `update`, so that the pose of this frame
    // is worked out with it.
    headBone_->setup.scaleX = headBone_->setup.scaleY = headSize_.scale();
    update(NG().animSpeed);
    // Avatars often carry lettering, which must read the right way round on either side.
    if (Node* avatar = avatar_.get())
        avatar->setScale(std::abs(avatar->xScale()), avatar->yScale());
}

// Throws if the slot shows nothing at the moment.
SlotPlacement FighterBody::placement(BodyPart part) const {
    return group.skeleton().placement(slots_[size_t(part)]).value();
}

QRectF FighterBody::boundsInLayer(const SlotPlacement& part) const {
    const double width = std::abs(part.attachment->width * part.xScale);
    const double height = std::abs(part.attachment->height * part.yScale);
    const double cos = std::abs(std::cos(qDegreesToRadians(part.rotation)));
    const double sin = std::abs(std::sin(qDegreesToRadians(part.rotation)));
    return centred({width * cos + height * sin, width * sin + height * cos})
        .translated(group.position() + part.centre);
}

QRectF FighterBody::getHeadPosition() const {
    const SlotPlacement head = placement(Head);
    return centred(sizeOf(head)).translated(group.localToContent(head.centre));
}

void FighterBody::headVisibility(bool visible) {
    if (Node* head = group.findImage(placement(Head).attachment->name))
        head->setVisible(visible);
}

void FighterBody::SetBigger(Change change) {
    if (change == Change::Animated)
        headSize_.animateTo(NG().isBigHead);
    else
        headSize_.jumpTo(NG().isBigHead);
}

QPointF FighterBody::rootOffset() const {
    // The bone "root_body" is optional: `loadChecked` does not ask for it, so fixed offsets stand
    // in.
    return rootBone_ ? QPointF(rootBone_->local.x, rootBone_->local.y)
                     : QPointF(SKELETON_CENTER_POSITION, SKELETON_CENTER_Y_POSITION);
}

// Unites the boxes of all poses from the current frame to the clip's end. `follow` turns the
// distance that the root advances into the distance that the figure will really move, so a caller
// can account for obstacles.
QRectF FighterBody::boundsAhead(const std::function<double(double advance)>& follow) const {
    const Clip* clip = group.skeleton().data().findClip(group.state().current());
    if (!clip)
        return group.bounds();
    const PoseSweep& sweep = sweepOf(*clip);
    const double mirror = getFlipX() ? -1 : 1;
    // The tolerance stops a time just short of a frame from rounding down to the one before, and
    // the minimum holds times past the end at the last pose.
    const auto now = std::min(size_t(group.state().currentTime() * kFramesPerSecond + kClipTimeTolerance),
                              sweep.bounds.size() - 1);
    // Mirroring swaps the edges: 10 to 30 becomes -10 to -30, which `normalized` turns into -30 to
    // -10.
    const auto mirrored = [mirror](const QRectF& pose) {
        return QRectF(QPointF(pose.left() * mirror, pose.top()),
                      QPointF(pose.right() * mirror, pose.bottom()))
            .normalized();
    };
    QRectF ahead;
    for (size_t frame = now; frame < sweep.bounds.size(); ++frame) {
        // The skeletons face left, so their root travels towards smaller x as they advance.
        const double advance = sweep.rootX[now] - sweep.rootX[frame];
        // Forward is towards larger x when flipped, where `mirror` is -1, and towards smaller x
        // otherwise.
        ahead |= mirrored(sweep.bounds[frame]).translated(-mirror * follow(advance), 0);
    }
    // The sampled poses lack what the figure shows beyond its skeleton's own: a grown head, a blend from
    // the animation before. Whatever the figure now reaches beyond its sampled pose, it is taken to keep.
    const QRectF shown = group.bounds().translated(-group.position());
    const QRectF sampled = mirrored(sweep.bounds[now]);
    // The box only ever grows here: a figure that now reaches 60 to the right where its sample
    // reaches 50 adds 10 to that side.
    ahead.adjust(std::min(0.0, shown.left() - sampled.left()), std::min(0.0, shown.top() - sampled.top()),
                 std::max(0.0, shown.right() - sampled.right()),
                 std::max(0.0, shown.bottom() - sampled.bottom()));
    return ahead.translated(group.position());
}

// The furthest reach behind the figure's origin over the whole clip, whichever way the figure now
// faces.
double FighterBody::reachBack(Anim anim) const {
    const Clip* clip = group.skeleton().data().findClip(animName(anim));
    if (!clip)
        return 0;
    // Facing left, behind is to the right.
    const PoseSweep& sweep = sweepOf(*clip);
    return std::ranges::max(sweep.bounds, {}, &QRectF::right).right();
}

// Sampled once for each animation: a match asks for them in every frame. Every fighter loads a skeleton of
// its own, so the poses go with the figure.
const PoseSweep& FighterBody::sweepOf(const Clip& clip) const {
    auto [place, isNew] = sweeps_.try_emplace(&clip);
    if (isNew)
        place->second = sample(group.skeleton().sharedData(), clip, bodyList_.hair);
    return place->second;
}

BodyPart FighterBody::lowerFoot() const {
    // Larger y is lower on the screen; at equal height the left foot is taken.
    return partPosition(RightFoot).y() > partPosition(LeftFoot).y() ? RightFoot : LeftFoot;
}

// On the ground, the step is how far the planted foot has slid in the skeleton since the last
// call: from x 12 to 7 gives 5. The first call and a change of foot give 0. Each call on the
// ground replaces the remembered foot, so a second one in the same pose also gives 0.
double FighterBody::move_x(bool isInAir) {
    if (isInAir)
        return kAirStep;
    const PlantedFoot now{lowerFoot(), partPosition(lowerFoot()).x()};
    const std::optional<PlantedFoot> before = std::exchange(plantedFoot_, now);
    return before && before->foot == now.foot ? std::abs(now.x - before->x) : 0;
}

void FighterBody::UseAttachment(const QString& name, const QString& slot) {
    group.skeleton().setAttachment(slot, name);
    // Remembers the slot for `GetWeaponDetail`; clearing an attachment leaves the remembered slot
    // as it was.
    if (!name.isEmpty())
        weaponSlot_ = group.skeleton().data().findSlot(slot);
}

std::optional<SlotPlacement> FighterBody::GetWeaponDetail() const {
    return weaponSlot_ ? group.skeleton().placement(*weaponSlot_) : std::nullopt;
}

// As wide as the head's picture at its own size, so a grown head does not widen it, and centred on
// the body. It runs from the top of the head to the lower foot, and its height turns negative when
// the feet are above that top.
HitBox FighterBody::getCollisionBody(const QString& specialOf) const {
    const SlotPlacement head = placement(Head);
    const QSizeF headSize = sizeOf(head);
    const double top = head.centre.y() - headSize.height() / 2;
    const double width = headSize.width() + extraWidthForSpecial(specialOf);
    return QRectF(partPosition(Body).x() - width / 2, top, width, partPosition(lowerFoot()).y() - top)
        .translated(group.position());
}

std::optional<SlotPlacement> FighterBody::strikingPart(const QRectF& target, const SkipBodyPart& skipped,
                                                       ForcedAxes byDistance) const {
    // The first part that touches wins, hands before feet before head. The weapon is tried last
    // and `skipped` does not apply to it.
    for (const BodyPart part : {LeftHand, RightHand, LeftFoot, RightFoot, Head}) {
        if (!skipped.contains(part) && hasCollided(boundsInLayer(placement(part)), target, byDistance))
            return placement(part);
    }
    const std::optional<SlotPlacement> weapon = GetWeaponDetail();
    return weapon && hasCollided(boundsInLayer(*weapon), target, byDistance) ? weapon : std::nullopt;
}

std::optional<FighterBody::Strike> FighterBody::collision(const HitBox& target, Facing direction,
                                                          const SkipBodyPart& skipped,
                                                          ForcedAxes byDistance) const {
    const QPointF centre = target.center();
    // A big head scales the target's width; otherwise the margin is shared by both sides, so a
    // width of 100 becomes 150, 25 more on each.
    const double width = NG().isBigHead ? target.width() * BIG_HEAD_SCALE : target.width() + kTargetMargin;
    // A tumbling opponent's head can be below its feet.
    const QRectF area = centred({width, std::abs(target.height())}).translated(centre);
    const std::optional<SlotPlacement> part = strikingPart(area, skipped, byDistance);
    if (!part)
        return std::nullopt;

    QPointF point = group.position() + part->centre;
    // An axis that counts as hit by distance alone may have no contact, so the centre is used.
    // Otherwise a part that has gone too deep is drawn back to the edge facing the attacker: with
    // a left edge at 200, a fist at 230 strikes at 200.
    if (byDistance.isXCollided)
        point.setX(centre.x());
    else if (direction == IS_FACING_RIGHT)
        point.setX(std::min(point.x(), area.left()));
    else if (point.x() < centre.x())
        point.setX(area.right());
    if (byDistance.isYCollided)
        point.setY(centre.y());
    // With the centre at y 300, a strike at 260 or higher up counts as one to the head.
    return Strike{point, point.y() <= centre.y() - kHeadLineAboveCentre};
}

std::optional<double> FighterBody::weaponCollision(const QRectF& item,
                                                   std::span<const BodyPart> parts) const {
    // The order of `parts` decides which one is reported when several touch the item.
    for (const BodyPart part : parts) {
        if (const QRectF bounds = boundsInLayer(placement(part)); hasCollided(bounds, item))
            return bounds.center().x();
    }
    return std::nullopt;
}

}  // namespace vl::fight
