/*
 * Creates the items fighters throw, steps them and takes them away. Create uses the thrower's own
 * weapon when specialItemName is empty, and otherwise the kItems row with that launch name, which
 * passes through makeItem, launch and addQuirks in this order. The items are nodes of the given
 * layer; items_ only holds weak pointers to them, and their place in it, counted from 1, is the
 * index that GetWeapon and HitTarget take.
 */
#include "fight/effects/throwing_weapon.h"

#include "engine/base/log.h"
#include "fight/effects/special_items.h"
#include "fight/kit/globals.h"
#include "fight/kit/utils.h"
#include "fight/rules/character_data.h"
#include "fight/rules/weapon_data.h"

namespace vl::fight {

/// How one kind of item sets off.
struct ItemRow {
    enum class Kind { PixelBox, Fireball, Boomerang, Egg, Envelope, Kid, Safe, Gift, Glove, Stampede };

    Kind kind;
    /// The fighter whose special move launches it, or the unique move that does.
    std::variant<const char*, Anim> source;
    /// In the thrower's folder; null for an item that makes its own.
    const char* picture;
    /// Above the ground line; absent for an item that places itself.
    std::optional<double> height;
    double speed;
    double scale = WEAPON_THROW_SCALE;
    /// Only one item of the volley deals full damage.
    bool isVolley = false;
    const char* sound = nullptr;

    // The name Create looks for: a row with a fighter's name is found by that fighter's special
    // move, not by the fighter.
    QString launchName() const {
        const Anim* move = std::get_if<Anim>(&source);
        return move ? animName(*move) : character_data::character(std::get<0>(source)).SPECIAL_MOVE_NAME;
    }
};

namespace {

using Kind = ItemRow::Kind;

// The columns follow ItemRow: kind, source, picture, height, speed, scale, isVolley, sound. The
// search takes the first row that matches, so launch names must differ between rows.
constexpr ItemRow kItems[] = {
    {Kind::PixelBox, Anim::VariationPixelDrops, nullptr, 180, 25, 0.1, false, LOAD_PIXEL_DROP_APPEAR},
    {Kind::Fireball, "OSWIN TRAMBLE", "Fireball/chara15_17.png", 180, 50, 1},
    {Kind::Boomerang, "HAILSTRIKE", "chara38_18b.png", 180, 75},
    {Kind::Egg, "VARNO QBX", "chara40_9.png", 180, 100, WEAPON_THROW_SCALE, true},
    {Kind::Envelope, "SENATRIX", "char47_17.png", 210, 50, WEAPON_THROW_SCALE, true, LOAD_THROW_ENVELOPE},
    {Kind::Kid, "ZEV RAMBLERS", nullptr, 180, 10, 1, true},
    {Kind::Safe, "ZEV MAGNATE", nullptr, std::nullopt, 0, WEAPON_THROW_SCALE, true},
    {Kind::Gift, "SANTA", nullptr, std::nullopt, 0},
    {Kind::Glove, Anim::VariationPunchGun, "chara46_19.png", 200, 120, WEAPON_THROW_SCALE, false,
     LOAD_ENVELOPE_HIT},
    {Kind::Stampede, Anim::VariationSanta, nullptr, 88, 25, 1.5, false, LOAD_GIFT_BOX},
};

constexpr double kWeaponSpeed = 50;
constexpr double kSpin = 20;
/// How far in front of the launch point an item appears, and a boomerang is caught.
constexpr double kLaunchLead = 30;
constexpr double kCatchLead = 150;

/// The pictures look left.
void scaleAndTurn(Item& item, double scale) {
    // The negative sign mirrors the picture for a thrower whose direction gives a positive
    // `ahead`; the y scale stays positive, so yScale() can be read back as the plain size.
    item.setScale(-ahead(item.thrower.direction) * scale, scale);
}

Item* makeWeapon(const ItemLaunchData& data, const Thrower& thrower, Group& layer) {
    const Weapon* weapon = weapon_data::getWeaponForChar(thrower.playerChar, data.indexWeapon);
    if (!weapon)
        return nullptr;
    auto& item = layer.add<Item>(thrower).at(data.x, data.y).scaled(WEAPON_THROW_SCALE);
    item.add<Image>(character_data::characterFolder(thrower.playerChar) + weapon->FILE_NAME + ".png");
    // A weapon with FIX_ROTATION keeps that angle for the whole flight; the others start at the
    // thrower's angle and spin.
    item.setRotation(weapon->FIX_ROTATION.value_or(data.rotation));
    item.indexWeapon = data.indexWeapon;
    item.moveX = kWeaponSpeed * ahead(thrower.direction);
    item.moveR = weapon->FIX_ROTATION ? 0 : kSpin * ahead(thrower.direction);
    item.isBounce = !weapon->UNBOUNCE;
    return &item;
}

void launch(Item& item, const ItemRow& row, const ItemLaunchData& data) {
    const double way = ahead(item.thrower.direction);
    if (row.picture)
        item.add<Image>(character_data::characterFolder(item.thrower.playerChar) + row.picture);
    // Without a height the item keeps the y its constructor chose, as the safe and gift boxes do
    // to start high above the ground.
    item.setPosition({data.x + kLaunchLead * way, row.height ? data.y - *row.height : item.y()});
    item.moveX = row.speed * way;
    // In a volley only the item with intValue 1 deals full damage; items outside a volley always
    // do.
    item.fullDamage = !row.isVolley || data.intValue == 1;
    scaleAndTurn(item, row.scale);
    if (const Anim* move = std::get_if<Anim>(&row.source))
        item.uniqueMove = *move;
    else
        item.specialMoveOwner = data.specialItemName;
    if (row.sound)
        NG().audio.loadPlaySFX(row.sound);
}

/// What sets apart the items that need no class of their own.
void addQuirks(Item& item, Kind kind) {
    const double way = ahead(item.thrower.direction);
    if (kind == Kind::Egg || kind == Kind::Envelope)
        item.setRotation(90 * way);
    // Needs fullDamage and the scale from launch, so this must run after it: the eggs that deal
    // less are drawn at half size.
    if (kind == Kind::Egg && item.fullDamage == false)
        scaleAndTurn(item, item.yScale() / 2);
    if (kind == Kind::Envelope) {
        item.moveBy(0, 10 * eitherWay(0, 12));
        item.moveR = kSpin * way;
        item.hitSound = LOAD_ENVELOPE_HIT;
    }
    if (kind == Kind::Fireball || kind == Kind::Envelope)
        item.isBounce = false;
    item.rotationAfterBounceOnly = kind == Kind::Glove;
}

}  // namespace

void throwing_weapon::Create(const ItemLaunchData& weaponData, const Thrower& thrower, Group& layer,
                             Callback onBack) {
    const QString& name = weaponData.specialItemName;
    Item* item = nullptr;
    if (name.isEmpty()) {
        item = makeWeapon(weaponData, thrower, layer);
    } else if (auto* row = std::ranges::find(kItems, name, &ItemRow::launchName); row != std::end(kItems)) {
        item = &makeItem(*row, weaponData, thrower, layer, std::move(onBack));
        launch(*item, *row, weaponData);
        addQuirks(*item, row->kind);
    }
    // Reached without an item when the thrower has no weapon at that index or no row matches the
    // name. Nothing is added then, and onBack is not called.
    if (!item)
        return logError(thrower.playerChar + " has no such item to throw: " +
                        (name.isEmpty() ? QString::number(weaponData.indexWeapon) : name));
    append(*item);
}

// The rain boxes join only after the loop, because rainFrom runs inside it, from a rising box's
// Update, and growing items_ there would break the iteration. They come after Remove, so the spent
// box is already gone, and take their first step in the next Update.
void throwing_weapon::Update() {
    for (const Weak<Item>& item : items_) {
        if (item)
            item->Update();
    }
    Remove();
    for (Item* box : std::exchange(newRain_, {}))
        append(*box);
}

void throwing_weapon::Remove() {
    for (const Weak<Item>& item : items_) {
        if (item && item->toRemove)
            item.clean();
    }
    // Also drops items whose nodes were removed elsewhere. The rest move up and are renumbered, so
    // an index is not valid across an Update.
    std::erase_if(items_, [](const Weak<Item>& item) { return !item; });
    for (int position = 0; const Weak<Item>& item : items_)
        item->indexInArray = ++position;
}

void throwing_weapon::RemoveAll() {
    std::ranges::for_each(std::exchange(items_, {}), &Weak<Item>::clean);
}

// Gives null for an index out of range, and also for an item whose node has gone since the last
// Remove.
Item* throwing_weapon::GetWeapon(int index) const {
    return index >= 1 && index <= GetTotalWeaponInScreen() ? items_[index - 1].get() : nullptr;
}

void throwing_weapon::HitTarget(int index) {
    if (Item* item = GetWeapon(index)) {
        // Set before hit(), since the item's later steps read it: a RainBox stops fading in.
        item->isHitted = true;
        item->hit();
    }
}

Item& throwing_weapon::makeItem(const ItemRow& row, const ItemLaunchData& data, const Thrower& thrower,
                                Group& layer, Callback onBack) {
    switch (row.kind) {
    // The callback holds `this`, so this object must stay in place for as long as the box is
    // stepped.
    case Kind::PixelBox: return layer.add<RisingBox>(thrower, [this](const Item& box) { rainFrom(box); });
    case Kind::Boomerang:
        // The boomerang appears 30 units ahead of the launch point but is caught 150 ahead of it.
        return layer.add<Boomerang>(thrower, data.x + kCatchLead * ahead(thrower.direction),
                                    std::move(onBack));
    case Kind::Kid: return layer.add<KidItem>(thrower, members_.next(data.intValue));
    case Kind::Safe: return layer.add<SafeBox>(thrower, data.y);
    case Kind::Gift: return layer.add<GiftBox>(thrower, data.y);
    case Kind::Stampede: return layer.add<Stampede>(thrower);
    default: return layer.add<Item>(thrower);
    }
}

// Adds TOTAL boxes where the rising one ended, or none if the thrower lacks the move. They do not
// pass through launch, so their scale, move and damage are set here, and each deals full damage.
void throwing_weapon::rainFrom(const Item& source) {
    const auto moves = character_data::getUniqueMovesForChar(source.thrower.playerChar);
    const auto move = std::ranges::find(moves, Anim::VariationPixelDrops, &UniqueMove::anim);
    for (int number = 1; move != moves.end() && number <= move->TOTAL; ++number) {
        auto& box = source.parent()->add<RainBox>(source.thrower, number).at(source.position());
        scaleAndTurn(box, WEAPON_THROW_SCALE);
        box.uniqueMove = Anim::VariationPixelDrops;
        box.fullDamage = true;
        newRain_.push_back(&box);
    }
}

void throwing_weapon::append(Item& item) {
    item.farthestSeen = farthestSeen_;
    items_.emplace_back(item);
    item.indexInArray = GetTotalWeaponInScreen();
}

}  // namespace vl::fight
