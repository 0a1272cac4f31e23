/*
 * Gives thrown items that do more than fly straight their own frame steps, hit reactions and
 * endings. throwing_weapon creates them, sets their speed and scale in launch, steps them through
 * Update and then removes those whose toRemove is set. Meanwhile isIgnore holds back hits while a
 * box waits, rises or wobbles and while a kid is in the air, and the landing and animation
 * callbacks lift it or end the item.
 */
#include "fight/effects/special_items.h"

#include "engine/base/loop.h"
#include "fight/effects/kids.h"
#include "fight/kit/globals.h"
#include "fight/kit/motions.h"
#include "fight/kit/pictures.h"
#include "fight/kit/sheets.h"

namespace vl::fight {
namespace {

constexpr char kPixelBox[] = "app_source_folder/ZIV/skeleton-data/Characters/VARNO QBX/weapon_PixelBox.png";
constexpr double kBoxGravity = 10;
constexpr int kFramesBetweenBoxes = 5;
constexpr double kDropHeight = 1000;

}  // namespace

void Boomerang::Update() {
    fly();
    if (!moveBack && isOutOfBounds())
        flyBack();
}

void Boomerang::flyBack() {
    moveX = -moveX;
    moveBack = true;
    const auto arrive = [this] {
        toRemove = true;
        call(onWeaponBack_);
    };
    // The return takes half a millisecond per unit of distance, so 600 units take 300 ms whatever
    // the throwing speed was.
    animate(*this, {.x = backX_, .time = std::abs(x() - backX_) / 2, .onComplete = arrive});
}

RisingBox::RisingBox(Thrower from, std::function<void(const Item&)> onTop)
    : Item(std::move(from)), onTop_(std::move(onTop)) {
    add<Image>(kPixelBox);
    moveY = -75;
    isIgnore = true;
}

void RisingBox::Update() {
    const double scale = std::min(yScale() + 0.1, WEAPON_THROW_SCALE);
    setScale(std::copysign(scale, xScale()), scale);
    // Gravity brings moveY from -75 to 5 in eight updates, so the ninth ends the rise and hands
    // over to the rain without moving the box again.
    if (moveY >= 0) {
        toRemove = true;
        return call(onTop_, *this);
    }
    Item::Update();
    moveY += kBoxGravity;
}

RainBox::RainBox(Thrower from, int indexInGroup)
    : Item(std::move(from)),
      indexInGroup_(indexInGroup),
      framesToWait_(std::max((indexInGroup - 1) * kFramesBetweenBoxes, 1)) {
    add<Image>(kPixelBox);
    setAlpha(indexInGroup > 1 ? 0 : 1);
    moveY = 5;
    isIgnore = true;
}

// Box 1 waits one update, box 2 five and box 3 ten. The update that ends the wait clears isIgnore
// and shifts the later boxes forward by a random multiple of 20; the fall starts with the next
// one.
void RainBox::Update() {
    if (framesToWait_ > 0) {
        isIgnore = --framesToWait_ > 0;
        if (!isIgnore && indexInGroup_ > 1)
            moveBy(20 * fightRng().between(1, 7) * ahead(thrower.direction), 0);
        return;
    }
    // A box that has hit is left out, so that fading in does not work against fadeAway.
    if (!isHitted)
        setAlpha(std::min(alpha() + 0.2, 1.0));
    Item::Update();
    moveY += kBoxGravity;
}

void RainBox::hit() {
    isIgnore = true;
    NG().audio.loadPlaySFX(LOAD_PIXEL_DROP_HIT);
    fadeAway();
}

KidItem::KidItem(Thrower from, const QString& member) : Item(std::move(from)) {
    isIgnore = true;
    isBounce = false;
    add<Kid>(member).onLanded = [this] {
        isIgnore = false;
        moveX *= 2.5;
        moveBy(0, Kid::kLandingDrop);
    };
}

Stampede::Stampede(Thrower from) : Item(std::move(from)) {
    lowHit = true;
    const Sprite::Sequence run{.name = "santa", .frames = Sprite::frameRange(1, 16), .timeMs = 1000};
    add<Sprite>(sheet(kStampede).getSheet(), std::vector{run}).play();
}

DroppedBox::DroppedBox(Thrower from, const Picture& picture, double groundY)
    : Item(std::move(from)), groundY_(groundY) {
    add<Image>(picture).anchored(anchor::bottom);
    setY(groundY - kDropHeight);
}

void DroppedBox::Update() {
    if (y() == groundY_)
        return;
    moveY += kBoxGravity;
    // Clamping to groundY_ makes the equality tests exact, so land runs once. With moveY starting
    // at 0 the drop takes fourteen updates: thirteen cover 910 units, and the next would reach
    // 1050.
    setY(std::min(y() + moveY, groundY_));
    if (y() == groundY_)
        land();
}

SafeBox::SafeBox(Thrower from, double groundY)
    : DroppedBox(std::move(from), effectPicture("safe_box"), groundY) {}

void SafeBox::land() {
    NG().audio.loadPlaySFX(LOAD_BIG_METAL_IMPACT);
    after(100, [this] { isIgnore = true; });
    fadeAway();
}

GiftBox::GiftBox(Thrower from, double groundY)
    : DroppedBox(std::move(from), effectPicture("gift_box"), groundY) {
    isIgnore = true;
}

void GiftBox::land() {
    const auto burst = [this] {
        // Only after the three wobbles, 300 ms after landing, can the box hit, and it stays so
        // while it swells.
        isIgnore = false;
        NG().audio.loadPlaySFX(LOAD_GIFT_BOX_HIT);
    };
    playInTurn(*this,
               {{.rotation = -10, .time = 100},
                {.rotation = 10, .time = 100},
                {.rotation = 0, .time = 100},
                {.xScale = 3 * xScale(), .yScale = 3 * yScale(), .alpha = 0, .time = 250, .onStart = burst}},
               [this] { toRemove = true; });
}

}  // namespace vl::fight
