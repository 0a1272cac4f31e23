/*
 * Keeps the table of weapons and works out their damage, each fighter's selection and random
 * draws. Weapons are mostly handled as row numbers counted from 1, which are turned into table
 * entries by position. A fighter's selection joins the common rows with the fighter's own, while a
 * draw takes from one of the two sets. The table is built on first use and does not change
 * afterwards, so pointers into it can be handed out freely while the program runs.
 */
#include "fight/rules/weapon_data.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/random.h"

namespace vl::fight {

// Categories count from 1 and the array from 0, so category 1 gives 45 and category 6 gives 170.
// An item with category -1 deals nothing, and a category above 6 would make at() throw.
double Weapon::throwDamage() const {
    return CATEGORY > 0 ? weapon_data::CATEGORY_DAMAGE.at(CATEGORY - 1) : 0;
}

// All swings together deal about twice the throw damage: the bat has 90 / 3 * 2 = 60 a swing.
// Fractions are rounded up, so the sledgehammer's 93.3 becomes 94. Without a swing count the
// divisor is 1; a count that is set must not be 0.
double Weapon::swingDamage() const {
    return std::ceil(throwDamage() / HIT_COUNT.value_or(1) * 2);
}

namespace weapon_data {
namespace {

// Bottle, bat and grenade. These rows open each fighter's selection and are left out when specific
// weapons are gathered from the whole table.
constexpr std::array kCommonRows{1, 2, 6};

// Works on its own copy, so it can wrap a row right where the table is written and return it with
// the swing count filled in.
Weapon melee(int swings, Weapon weapon) {
    weapon.HIT_COUNT = swings;
    return weapon;
}

Weapon bursting(Weapon weapon) {
    weapon.UNBOUNCE = true;
    return weapon;
}

// Derived from the table rather than listed, so a new weapon row joins the specific draw by
// itself. Items with category -1, such as the shoes, stay out, as do the common rows.
std::vector<int> allSpecificRows() {
    std::vector<int> rows;
    for (const Weapon& weapon : WEAPONS()) {
        if (weapon.CATEGORY > 0 && std::ranges::count(kCommonRows, weapon.FRAME_INDEX) == 0)
            rows.push_back(weapon.FRAME_INDEX);
    }
    return rows;
}

}  // namespace

std::span<const Weapon> WEAPONS() {
    using enum WeaponEffect;
    // Row n is read at place n - 1, so the rows must stay in the order of FRAME_INDEX, without
    // gaps. A row inserted in the middle would shift the later ones and give fighters the wrong
    // weapons; append new ones at the end. The vector is static because the returned span and the
    // pointers taken from it refer to its storage.
    static const std::vector<Weapon> rows{
        bursting({1, "Bottle", "BOTTLE", "weapon_Liquor", 1, {smallGlass}}),
        melee(3, {2, "Bat", "BAT", "weapon_Bat", 2}),
        {3, "Vase", "VASE", "", 6},
        {4, "Bowling Ball", "BOWLING B.", "weapon_BowlingBall", 5},
        bursting({5, "Molotov", "MOLOTOV", "weapon_Molotov", 6, {explode}}),
        bursting({6, "Grenade", "GRENADE", "weapon_grenade", 3, {explode}}),
        bursting({7, "Missile", "MISSILE", "weapon_Missile", 6, {explode}}),
        bursting({8, "Nuke", "NUKE", "weapon_Nuclear", 6, {explode}}),
        {9, "O-TRB Shoes", "SHOES", "", -1},
        {10, "O-TRB Glasses", "GLASSES", "", -1},
        bursting({11, "Rocket Launcher", "R.LAUNCHER", "", 6, {explode}}),
        {12, "Mascara", "MASCARA", "weapon_Mascara", 4},
        {13, "Water Balloons", "W.BALLOONS", "weapon_Baloon", 5},
        {14, "Camera", "CAMERA", "weapon_Camera", 6},
        {15, "Sling Shot", "S.SHOT", "", -1},
        melee(3, {16, "Sledgehammer", "SLEDGE", "weapon_Sledgehammer", 5, {sledgeHammer}}),
        melee(3, {17, "Crowbar", "CROWBAR", "", 4}),
        {18, "Folding Chair", "CHAIR", "weapon_Chair", 6},
        {19, "Pizza", "PIZZA", "weapon_Pizza", 4},
        melee(4, {20, "Rolling Pin", "ROLLING P.", "", 4}),
        {21, "Coconut", "COCONUT", "weapon_Coconut", 4},
        {22, "Brick", "BRICK", "", 4},
        {23, "Traffic Cone", "CONE", "", 4},
        melee(3, {24, "Golf Club", "GOLF CLUB", "weapon_GolfClub", 4}),
        melee(3, {25, "Frying Pan", "FRYING PAN", "weapon_FryingPan", 4}),
        {26, "Boot", "BOOT", "", 4},
        melee(3, {27, "Skateboard", "SKATEBOARD", "weapon_Skateboard", 4}),
        melee(4, {28, "Umbrella", "UMBRELLA", "", 4}),
        {29, "Anchor", "ANCHOR", "", 6},
        {30, "Cactus", "CACTUS", "", 5},
        {31, "Pineapple", "PINEAPPLE", "weapon_Pineapple", 6},
        {32, "Joystick", "JOYSTICK", "weapon_Joystick", 5},
        bursting({33, "Television", "TV", "weapon_Television", 6, {bigGlass}}),
        {34, "Alarm Clock", "CLOCK", "", 4},
        {35, "Giant Drumstick", "DRUMSTICK", "weapon_Drumstick", 5},
        {36, "Fire Extinguisher", "FIRE EXT.", "weapon_Extinguisher", 5, {fireex}},
        melee(3, {37, "Light Saber", "L.SABER", "weapon_LightSaber", 5, {lightsaber}}),
        melee(4, {38, "Plunger", "PLUNGER", "", 4}),
        melee(3, {39, "Wrench", "WRENCH", "weapon_Wrench", 4}),
        {40, "Trophy", "TROPHY", "", 5},
        {41, "Toolbox", "TOOLBOX", "", 5},
        bursting({42, "Snowball", "SNOWBALL", "", 4, {wetsplash}}),
        melee(3, {43, "Katana", "KATANA", "weapon_Katana", 5, {sword}}),
        bursting({44, "Battery", "BATTERY", "weapon_Battery", 6, {explode}}),
        bursting({45, "Ice Block", "ICE BLOCK", "weapon_IceBlock", 5, {bigGlass}}),
        bursting({46, "Teapot", "TEAPOT", "weapon_Teapot", 6, {wetsplash, smallGlass}}),
        bursting({47, "Potion", "POTION", "weapon_Potion", 5, {potion}}),
        {48, "Boom Box", "BOOM BOX", "weapon_BoomBox", 6},
        {49, "Trumpet", "TRUMPET", "weapon_Trumpet", 6},
        {50, "Horseshoe", "HORSESHOE", "", 4},
        bursting({51, "Cream Pie", "CREAM PIE", "weapon_CreamPie", 5, {wetsplash}}),
        melee(3, {52, "Mallet", "MALLET", "weapon_Mallet", 4, {sledgeHammer}}),
        {53, "Rubber Duck", "DUCK", "", 4},
        bursting({54, "Watermelon", "MELON", "", 5, {wetsplash}}),
        {55, "Dictionary", "DICTIONARY", "", 4},
        melee(3, {56, "Oar", "OAR", "", 4}),
        melee(2, {57, "Keyboard", "KEYBOARD", "", 4}),
        bursting({58, "Beer Mug", "BEER MUG", "weapon_BeerMug", 5, {bigGlass}}),
        melee(4, {59, "Bo Staff", "BO STAFF", "weapon_Staff", 4}),
        {60, "Dumbbell", "DUMBBELL", "weapon_Dumbbell", 4},
        melee(3, {61, "Pixel Sword", "P.SWORD", "weapon_PixelSword", 4, {sword}}),
        {62, "Microphone", "MIC", "weapon_Microphone", 4},
        melee(3, {63, "Gavel", "GAVEL", "weapon_Gavel", 5, {sledgeHammer}}),
        {64, "Ballot Box", "BALLOT BOX", "weapon_BallotBox", 6},
        {65, "Money Bag", "MONEY BAG", "weapon_MoneyBag", 5},
        {66, "Briefcase", "BRIEFCASE", "weapon_Briefcase", 6},
    };
    return rows;
}

std::vector<int> GetSpecificWeapons(const QString& id) {
    // The numbers are rows of WEAPONS(), and their order matters: they become positions 4 to 6 of
    // the selection. For SENATRIX position 4 is row 62, the microphone.
    static const std::map<QString, std::vector<int>> ownRows{
        {"PERRI WYNCOTE", {12, 47, 31}},     {"OSWIN TRAMBLE", {59, 4, 46}}, {"RYX", {59, 35, 8}},
        {"FENNICK DALE", {62, 36, 19}},      {"BEX TANNER", {27, 4, 48}},    {"ORI-B", {39, 37, 44}},
        {"HAILSTRIKE", {43, 45, 7}},         {"GIDEON LARCH", {16, 58, 18}}, {"PIP LOWRY", {52, 51, 7}},
        {"PRANK PIXEL PLAYER", {59, 37, 7}}, {"WES CORRIGAN", {25, 58, 49}}, {"BRAWNY ZEV BOLT", {60, 21, 5}},
        {"VARNO QBX", {61, 32, 33}},         {"ARLO SKYLARK", {62, 13, 14}}, {"ZEV RAMBLERS", {59, 58, 8}},
        {"ROOK VALDEN", {59, 47, 46}},       {"TOV HALBERD", {59, 47, 46}},  {"JOSSA", {59, 47, 46}},
        {"ZEV MAGNATE", {24, 65, 66}},       {"SENATRIX", {62, 63, 64}},     {"SANTA", {60, 58, 31}},
    };
    // find is used instead of the subscript operator, which would add an empty entry for an
    // unknown id and does not compile on a const map.
    const auto found = ownRows.find(id);
    return found == ownRows.end() ? std::vector<int>() : found->second;
}

std::vector<const Weapon*> getWeaponsForChar(const QString& id) {
    std::vector<int> rows = GetSpecificWeapons(id);
    // Without this test an id that has no list would still receive the three common weapons.
    if (rows.empty())
        return {};
    // The common rows go in front: BEX TANNER ends up with 1, 2, 6, 27, 4, 48.
    rows.insert(rows.begin(), kCommonRows.begin(), kCommonRows.end());
    std::vector<const Weapon*> weapons;
    // Each row must lie between 1 and the size of the table, since the subscript does not check
    // it. The pointers refer to the shared table and are not the caller's to delete.
    for (const int row : rows)
        weapons.push_back(&WEAPONS()[row - 1]);
    return weapons;
}

const Weapon* getWeaponForChar(const QString& id, int position) {
    const std::vector<const Weapon*> weapons = getWeaponsForChar(id);
    // Position 4 is the fighter's first own weapon. The vector ends with this call, but the
    // pointer leads into the static table and stays valid. For an id without a list the size is 0,
    // so each position gives null.
    return position >= 1 && position <= std::ssize(weapons) ? weapons[position - 1] : nullptr;
}

std::vector<int> RandomAddWeapons(int count, WeaponType type, const QString& forChar, Random& random) {
    std::vector<int> choice(kCommonRows.begin(), kCommonRows.end());
    // forChar matters only for specific weapons; a common draw ignores it. When it is empty, the
    // choice widens to the specific rows of the whole table.
    if (type == WeaponType::specific)
        choice = forChar.isEmpty() ? allSpecificRows() : GetSpecificWeapons(forChar);
    std::vector<int> drawn;
    // The test for an empty choice ends the loop for a fighter without a list, so the result can
    // be shorter than count. A count of 0 or less draws nothing.
    while (!choice.empty() && std::ssize(drawn) < count)
        drawn.push_back(random.pick(choice));
    return drawn;
}

}  // namespace weapon_data
}  // namespace vl::fight
