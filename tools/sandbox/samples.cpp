/*
 * Lists the accounts that the sandbox is filled with, each as a ChannelSpec written out by hand.
 * sampleChannels joins three groups: large accounts, growing ones, and special cases. Most
 * accounts describe their videos through Habits, which pairs a list of title patterns with a list
 * of subjects; %1 marks the place of the subject, and a bar separates the entries of both lists.
 * The pattern lists are shared between channels of a similar kind, so a change to one of them
 * alters the titles of each channel that names it.
 */
#include "sandbox/samples.h"

namespace vl::sandbox {
namespace {

// Seven titles and eight subjects make 56 videos before a title comes round again.
constexpr auto kStunts =
    "We Built a Giant %1|24 Hours With Only a %1|$1 vs $10,000 %1|Last to Leave the %1 Wins|"
    "I Surprised a Stranger With a %1|World's Smallest %1|The %1 Challenge Went Too Far";
// Shared by the five channels in the music category that have Habits, from Luna Vesper to The
// Masked Maestro. The subjects are song names, which stand without an article. Adjacent literals
// are joined without a gap, so the bar at the end of the first line is needed: without it, "The
// Making of %1" and "%1 (Lyric Video)" would become one title and the list would be one short.
constexpr auto kMusic =
    "%1 (Official Video)|%1 (Live at the Harbour)|%1 - Acoustic Session|The Making of %1|"
    "%1 (Lyric Video)|%1 (Midnight Remix)|%1 - One Take";
// Serves the two food channels that write in English; the Arabic and Japanese ones bring patterns
// of their own. A subject has to be a dish that can be named without an article, as in "Focaccia
// in 15 Minutes" or "5 Mistakes That Ruin Risotto".
constexpr auto kFood =
    "The Only %1 Recipe You Need|%1 in 15 Minutes|I Tested 12 Ways to Make %1|Grandma's Secret %1|"
    "%1 on a Budget|5 Mistakes That Ruin %1|Street-Style %1 at Home";
// The subjects are names of games, used as they are: "100 Days in Dragon Vale". Three channels
// share the list, and one of them is about board games, so a new title should not speak of
// consoles or screens.
constexpr auto kGames =
    "Beating %1 Without Taking Damage|%1: Every Secret Found|100 Days in %1|"
    "%1 Speedrun, New Record!|Is %1 Still Worth Playing?|%1 but Everything Is Random|"
    "The Ending of %1, Explained";
// Used by Orbit & Atom alone. The subjects must be plurals or nouns without a number, since "What
// If We Had No %1?" and "7 Open Questions About %1" need them: Volcanoes and Lightning work, a
// single Volcano would not.
constexpr auto kScience =
    "The Strange Truth About %1|%1, Explained in 10 Minutes|What If We Had No %1?|"
    "What School Got Wrong About %1|A Short History of %1|%1 in Slow Motion|"
    "7 Open Questions About %1";
// Here the subject is a place and brings its own article if it needs one. That is why Summit Sami
// lists "the Dolomites" with a small letter but "Lapland" without an article: the patterns put
// nothing between their preposition and the name, as in "48 Hours in the Dolomites".
constexpr auto kTravel =
    "48 Hours in %1|%1 on $30 a Day|Nobody Told Us This About %1|Sunrise Over %1|"
    "Getting Lost in %1|What We Ate in %1|The Slow Road to %1";
// Wants a single thing, named in the singular and without an article, because two patterns supply
// the "a" themselves: "Fixing a Broken Laptop". Circuit Sage fills it with devices and the clock
// restorers with timepieces, so the wording has to suit both.
constexpr auto kReviews =
    "%1: One Year Later|I Took Apart the Cheapest %1|Don't Buy a %1 Before Watching This|"
    "The Best %1 of the Year|Fixing a Broken %1|Old vs New: %1|My Dream %1 Setup";
// The subject is something that one can practise or look after: "30 Days of Handstands: What
// Changed". Yoga, painting and gardening channels share the list, so a pattern tied to one of
// these crafts would read oddly in the others.
constexpr auto kLessons =
    "%1 for Complete Beginners|30 Days of %1: What Changed|%1, Step by Step|"
    "3 Quick Tips for Better %1|A Quiet Morning of %1|Your %1 Questions, Answered|"
    "How I Finally Got Good at %1";
// The subject is a character or a thing in the singular, without its article, since most of the
// patterns supply "the": "Meet the Busy Bee", "The Great Missing Sock Mystery". Tinker Tots TV and
// Biscuit the Corgi both draw on it.
constexpr auto kStories =
    "The Day of the %1|%1: Part Two|Meet the %1|Trouble With the %1|Goodnight, %1|"
    "The Great %1 Mystery|Best of the %1";

// Makes the extras of a channel that has a well-known person behind it; four of the stars use it.
// The name is the person's and may differ from the channel's title, as it does for Pixel Panda.
// The age is a fixed number and the birthday has no year, so neither is worked out from the other,
// and the age does not move on with time.
Json famous(const char* name, const char* profession, int age, const char* birthday, const char* sign,
            const char* birthplace, const char* gender) {
    // The details sit under one key, "famous", so that extras can carry other entries, such as the
    // fame_count of Flow with Imara, without mixing with them.
    return Json::object({{"famous", Json::object({{"name", name},
                                                  {"profession", profession},
                                                  {"age", age},
                                                  {"birthday", birthday},
                                                  {"sign", sign},
                                                  {"birthplace", birthplace},
                                                  {"gender", gender}})}});
}

// clang-format off
std::vector<ChannelSpec> stars() {
    // Eleven channels, from 100 million followers down to 1.46 million, each with a badge, a
    // category and Habits. Designated initialisers must follow the order in which ChannelSpec
    // declares its fields, or the code does not compile; a field left out takes its default. A
    // subject is an emoji, a space and its words. Keep seven patterns and eight subjects in a
    // list: the two numbers share no factor, so stepping through both together meets 7 * 8 = 56
    // pairs before one returns. With eight of each, it would be 8.
    return {
        {.handle = "maxmarvelo", .title = "Max Marvelo",
         .bio = "Big builds, bigger surprises. A new challenge every week!\nBe kind, stay curious.",
         .followers = 100'000'000, .emoji = "🎩", .hue = 268, .badge = Badge::Verified, .category = "entertainment",
         .habits = Habits{kStunts, "🏰 Castle|🚀 Rocket|🍕 Pizza|🎢 Roller Coaster|⛵ Sailboat|🎂 Cake|🚂 Train|⛺ Tent",
                          "challenge build surprise friends giveaway", 3.4, 0.34, 0.31},
         .extras = famous("Max Marvelo", "Entertainer", 29, "March 14", "Pisces", "Halifax, Canada", "male")},
        {.handle = "lunavesper", .title = "Luna Vesper",
         .bio = "Songs for the drive home. The new album 'Paper Moons' is out now 🌙",
         .followers = 48'300'000, .emoji = "🌙", .hue = 236, .badge = Badge::Artist, .category = "music",
         .habits = Habits{kMusic, "🌙 Paper Moons|🌊 Undertow|🔥 Slow Burn|💎 Glass Heart|🌹 Wild Roses|⚡ Static|"
                                  "🦋 Featherweight|🌃 City Asleep", "newmusic pop live acoustic papermoons", 9, 0.21, 0.42},
         .extras = famous("Luna Vesper", "Pop Singer", 26, "October 2", "Libra", "Porto, Portugal", "female")},
        {.handle = "tinkertots", .title = "Tinker Tots TV", .bio = "Gentle cartoons and sing-alongs for little explorers.",
         .followers = 31'700'000, .emoji = "🧸", .hue = 204, .badge = Badge::Verified, .category = "entertainment",
         .habits = Habits{kStories, "🦆 Little Duck|🚜 Red Tractor|🌈 Rainbow|🐘 Shy Elephant|🎈 Lost Balloon|🐝 Busy Bee|"
                                    "⛄ Snowman|🦕 Dinosaur", "kids cartoon singalong bedtime learning", 1.5, 0.12, 0.09}},
        {.handle = "pixelpanda", .title = "Pixel Panda", .bio = "I play games badly so you don't have to. Live on Fridays 🎮",
         .followers = 22'400'000, .emoji = "🐼", .hue = 152, .badge = Badge::Verified, .category = "gaming",
         .habits = Habits{kGames, "🐉 Dragon Vale|🚀 Star Freight|🧟 Last Suburb|🏰 Keep & Crown|🏎️ Turbo Alley|🍄 Mosswood|"
                                  "🤖 Rust Valley|👻 Manor Nine", "gaming letsplay speedrun secrets funny", 1, 0.18, 0.11},
         .extras = famous("Theo Okafor-Lind", "Streamer", 31, "July 30", "Leo", "Malmö, Sweden", "male")},
        {.handle = "orbitandatom", .title = "Orbit & Atom", .bio = "The universe, one good question at a time.",
         .followers = 14'900'000, .emoji = "🪐", .hue = 214, .badge = Badge::Verified, .category = "learning",
         .habits = Habits{kScience, "🌋 Volcanoes|☄️ Comets|🧲 Magnets|🧬 Genes|⚡ Lightning|🌊 Tides|🦠 Microbes|🌌 Galaxies",
                          "science space physics explained nature", 11, 0.27, 0.38}},
        {.handle = "nonnarosetta", .title = "Nonna Rosetta's Kitchen", .bio = "Eighty-one years old and still no measuring cups. Mangia!",
         .followers = 8'650'000, .emoji = "🍝", .hue = 8, .badge = Badge::Verified, .category = "food",
         .habits = Habits{kFood, "🍝 Carbonara|🍕 Pizza|🍞 Focaccia|🍅 Tomato Sauce|🍋 Lemon Cake|🍆 Parmigiana|🍨 Gelato|"
                                 "🍄 Risotto", "cooking italian recipe homemade pasta", 3.5, 0.62, 0.19},
         .extras = famous("Rosetta Bellandi", "Chef", 81, "May 9", "Taurus", "Bari, Italy", "female")},
        {.handle = "djkoralis", .title = "DJ Koralis", .bio = "Deep house from the edge of the reef. A new mix every week.",
         .followers = 6'120'000, .emoji = "🎧", .hue = 318, .badge = Badge::Artist, .category = "music",
         .habits = Habits{kMusic, "🌴 Palm Static|🐠 Reef Lights|🌅 Afterglow|🍹 Lime & Salt|💫 Zero Gravity|🌀 Riptide|"
                                  "🔮 Mirage|🦩 Flamingo", "house mix dance summer electronic", 7, -0.04, 0.08}},
        {.handle = "circuitsage", .title = "Circuit Sage", .bio = "Honest reviews and a drawer full of tiny screwdrivers.",
         .followers = 4'100'000, .emoji = "🤖", .hue = 190, .badge = Badge::Verified, .category = "learning",
         .habits = Habits{kReviews, "📱 Phone|💻 Laptop|📷 Camera|🎧 Headset|⌚ Smartwatch|⌨️ Keyboard|🖨️ Printer|🔋 Power Bank",
                          "tech review teardown gadgets repair", 3, 0.24, 0.17}},
        {.handle = "matbakhlayla", .title = "مطبخ ليلى 🌿", .bio = "وصفات بيتية سهلة من مطبخي إلى مطبخكم، كل أسبوع 🍋",
         .followers = 3'240'000, .emoji = "🧆", .hue = 96, .badge = Badge::Verified, .category = "food",
         .habits = Habits{"أسهل طريقة لعمل %1|%1 في ربع ساعة|سر نجاح %1|%1 على طريقة جدتي|%1 للمبتدئين|جربت %1 بطريقة جديدة|%1 للعزومات",
                          "🧆 الفلافل|🥗 التبولة|🍚 الكبسة|🥙 الشاورما|🍯 الكنافة|🍲 شوربة العدس|🍞 المناقيش|☕ القهوة",
                          "طبخ وصفات حلويات مطبخ سهل", 4, 0.41, 0.14}},
        {.handle = "nekonote", .title = "ねこの手キッチン 🐾", .bio = "猫と暮らしながら、毎日のごはんを作っています🍙",
         .followers = 2'080'000, .emoji = "🐱", .hue = 344, .badge = Badge::Verified, .category = "food",
         .habits = Habits{"10分でできる%1|猫と作る%1|失敗しない%1のコツ|雨の日の%1|はじめての%1|夜食に%1|おばあちゃんの%1",
                          "🍙 おにぎり|🍜 ラーメン|🍛 カレー|🍣 手まり寿司|🥟 餃子|🍡 お団子|🍱 お弁当|🍮 プリン",
                          "料理 猫 レシピ おうちごはん 暮らし", 3, 0.55, 0.26}},
        {.handle = "farflungtwo", .title = "Far Flung Two", .bio = "Two friends, one old van, no plan. 41 countries so far 🚐",
         .followers = 1'460'000, .emoji = "🧭", .hue = 24, .badge = Badge::Verified, .category = "outdoors",
         .habits = Habits{kTravel, "🏔️ Patagonia|🐪 Morocco|🌋 Iceland|🏯 Kyoto|🦓 Namibia|🏝️ Palawan|🚋 Lisbon|🦙 Peru",
                          "travel vanlife roadtrip adventure budget", 6, 0.38, 0.29}},
    };
}

// Also eleven channels, sorted from 912'000 followers down to 50, so that small counts occur
// beside those in the hundreds of thousands. Two of them have a badge; the others leave it at its
// default.
std::vector<ChannelSpec> risingChannels() {
    // Some entries stretch the layout. The clock restorers have a title of 91 characters and a bio
    // of several sentences with a line break in it, so whatever shows a title or a bio must cope
    // with such lengths. Handles are plain small letters here and in the other groups. They must
    // be unique and free of slashes: the account patterns in pages.cpp end a name at the next
    // slash, and takeSuggestion in people.cpp files its votes by handle.
    return {
        {.handle = "flowwithimara", .title = "Flow with Imara", .bio = "Twenty minutes a day is enough. Roll out your mat.",
         .followers = 912'000, .emoji = "🧘", .hue = 170, .badge = Badge::Verified, .category = "outdoors",
         .habits = Habits{kLessons, "🌞 Sun Salutations|🤸 Handstands|🌬️ Breathing|🦩 Balance|🧘 Meditation|💪 Core Work|"
                                    "🌙 Evening Yoga|🏃 Stretching", "yoga wellness stretch mindful fitness", 2, 0.3, 0.07},
         .extras = Json::object({{"fame_count", 6}})},
        {.handle = "biscuitthecorgi", .title = "Biscuit the Corgi", .bio = "Short legs, long stories. My human holds the camera.",
         .followers = 640'000, .emoji = "🐶", .hue = 44, .category = "entertainment",
         .habits = Habits{kStories, "🛁 Bath|🎾 Tennis Ball|🐿️ Squirrel|📦 Big Box|🧦 Missing Sock|❄️ First Snow|🐈 New Cat|"
                                    "🦴 Bone", "corgi dogs cute pets funny", 2.5, 1.9, 0.85}},
        {.handle = "retrorook", .title = "Retro Rook", .bio = "Cartridges, cheat codes and the stories behind them.",
         .followers = 388'000, .emoji = "👾", .hue = 48, .category = "gaming",
         .habits = Habits{kGames, "👾 Moon Marauder|🕹️ Arcade Alley|🐸 Pond Hopper|⚔️ Tin Knight|🛸 Saucer Panic|🧱 Brick Baron|"
                                  "🏁 Pocket Rally|💣 Fuse Box", "retro arcade pixelart gaming history", 7, 0.09, 0.22}},
        {.handle = "inkandotter", .title = "Ink & Otter", .bio = "Watercolour for people who think they can't paint.",
         .followers = 205'000, .emoji = "🦦", .hue = 200, .category = "learning",
         .habits = Habits{kLessons, "🌸 Loose Florals|☁️ Skies|🎨 Colour Mixing|🦊 Animal Sketches|🖋️ Ink Lines|🌲 Forests|"
                                    "🏠 Tiny Houses|🍐 Still Life", "watercolour art painting sketchbook tutorial", 5, 0.74, 0.24}},
        {.handle = "thebrassfoxes", .title = "The Brass Foxes", .bio = "Seven horns, one drummer, far too many gigs.",
         .followers = 97'400, .emoji = "🎺", .hue = 348, .badge = Badge::Artist, .category = "music",
         .habits = Habits{kMusic, "🦊 Foxtrot Riot|🎷 Back Alley|🥁 Second Line|🌶️ Hot Sauce|🚂 Night Train|🎺 Loud & Proud|"
                                  "☔ Rain Parade|🍑 Peach Street", "brass funk jazz livemusic band", 12, 0.46, 0.33}},
        {.handle = "slowsundays",
         .title = "The Extraordinarily Patient Society for Restoring Very Old Clocks on Slow Sunday Afternoons",
         .bio = "We take a clock that has not ticked in a lifetime, lay every wheel, spring and screw out on green felt, "
                "and put it all back together while the kettle boils. No music, no hurry, and hardly any parts left over.\n"
                "New restorations on Sundays, when they are ready.",
         .followers = 54'800, .emoji = "🕰️", .hue = 164, .category = "learning",
         .habits = Habits{kReviews, "🕰️ Mantel Clock|⏰ Alarm Clock|🐦 Cuckoo Clock|⌚ Pocket Watch|⏳ Hourglass|🎶 Music Box|"
                                    "🧭 Ship's Compass|🔔 Tower Bell", "restoration clocks asmr antique craft", 14, 0.52, 0.6}},
        {.handle = "summitsami", .title = "Summit Sami", .bio = "Weekend peaks and the sandwiches eaten on top of them.",
         .followers = 23'100, .emoji = "🏔️", .hue = 222, .category = "outdoors",
         .habits = Habits{kTravel, "🏔️ the Dolomites|🐐 the Tatras|🦌 Lapland|🌲 the Black Forest|🐑 Snowdonia|🦅 the Pyrenees|"
                                   "⛺ the Cairngorms|🧀 the Jura", "hiking mountains camping outdoors trail", 8, 2.6, 0.7}},
        {.handle = "balconyjungle", .title = "Balcony Jungle", .bio = "Four square metres, ninety-three plants 🌱",
         .followers = 9'870, .emoji = "🌵", .hue = 20, .category = "outdoors",
         .habits = Habits{kLessons, "🍅 Tomatoes|🌿 Herbs|🌻 Sunflowers|🍓 Strawberries|🌵 Cacti|🌶️ Chillies|🐛 Compost|🌷 Bulbs",
                          "plants garden balcony growyourown green", 6, 1.1, 0.35}},
        {.handle = "dicegoblins", .title = "Dice Goblins", .bio = "Board games, house rules and broken friendships.",
         .followers = 3'420, .emoji = "🎲", .hue = 356, .category = "gaming",
         .habits = Habits{kGames, "🐙 Kraken Bay|🚂 Rail Barons|🧙 Hedge Wizards|🐝 Hive Mind|🗺️ Lost Atlas|🦖 Fossil Rush|"
                                  "🕵️ Alibi|🌾 Harvest Moot", "boardgames tabletop gamenight dice review", 7, -0.08, 0.12}},
        {.handle = "crumbsbyjuno", .title = "Crumbs by Juno", .bio = "Student baker, tiny oven. On the road to 1,000!",
         .followers = 870, .emoji = "🧁", .hue = 328, .category = "food",
         .habits = Habits{kFood, "🍪 Cookies|🥐 Croissants|🧁 Cupcakes|🥯 Bagels|🥧 Apple Pie|🍩 Doughnuts|🥞 Pancakes|🍫 Brownies",
                          "baking student dessert easyrecipe cake", 5, 3.2, 0.55}},
        {.handle = "ukeboyollie", .title = "Ollie Plays Uke", .bio = "Learning the ukulele in public. Sorry, neighbours.",
         .followers = 50, .emoji = "🎸", .hue = 110, .category = "music",
         .habits = Habits{kMusic, "🌼 Daisy Chain|🚲 Paper Round|🍦 Two Scoops|🐌 Slow Day|☀️ Porch Song|🧦 Odd Socks|🍂 October|"
                                  "🐚 Low Tide", "ukulele beginner originalsong practice", 10, 1.5, 0.9}},
    };
}

/// One channel for each case that the screens treat apart.
std::vector<ChannelSpec> specialCases() {
    // In order: a hidden follower count; a channel with neither Habits nor videos; one whose
    // Habits carry a fourth number, which no other entry sets; one that lists its three videos
    // itself and therefore has no Habits; then the kinds Terminated, AgeGated and Topic. The
    // terminated one is turned away by findAccount in other_pages.cpp, so its TikTok and Instagram
    // pages are missing. Blink Clips is the only entry to give its views, following and daily
    // growth by hand. Removing an entry takes its case out of the sandbox.
    return {
        {.handle = "maskedmaestro", .title = "The Masked Maestro", .bio = "No face, no numbers, only piano.",
         .followers = 730'000, .emoji = "🎭", .hue = 252, .hidesFollowers = true, .category = "music",
         .habits = Habits{kMusic, "🎹 Nocturne No. 4|🕯️ Candle Waltz|🌧️ Rain Study|🦢 Swan Song|❄️ Winter Suite|🗝️ Locked Room|"
                                  "🌒 Moonrise|🥀 Last Dance", "piano classical relaxing instrumental", 9, 0.2, 0.3}},
        {.handle = "quietkoala", .title = "Quiet Koala", .bio = "Just here to watch. First video coming some day!",
         .followers = 64, .emoji = "🐨", .hue = 180},
        {.handle = "vlogsbyvince", .title = "Vlogs by Vince", .bio = "Taking a short break. Back soon!",
         .followers = 152'000, .emoji = "🛹", .hue = 16,
         .habits = Habits{kStunts, "🛹 Skate Ramp|🛋️ Sofa|🌮 Taco|🛒 Shopping Cart|🏀 Basketball|🎃 Pumpkin|🛶 Canoe|📦 Box Fort",
                          "vlog skate daily friends", 4, -0.11, 0.15, 780}},
        {.handle = "blinkclips", .title = "Blink Clips", .bio = "Very short films, and one that is not for children.",
         .followers = 12'500, .emoji = "🎬", .hue = 300, .category = "entertainment",
         .views = 410'000, .following = 120, .followersPerDay = 20, .viewsPerDay = 900,
         .videos = {{"The Lighthouse Keeper #shortfilm", "🌊", 2 * kDay, 15'300, 200, 4.5, 31},
                    {"Ten Seconds of Rain #shortfilm #rain", "☔", 9 * kDay, 8'200, 410, 4.9, 12, 10},
                    {"Midnight Horror Night #horror", "🧛", 20 * kDay, 21'000, 950, 4.2, 140, 420, true}}},
        {.handle = "freecoinsnow", .title = "Free Coins Now", .followers = 4'300, .emoji = "💰", .hue = 140,
         .kind = ChannelKind::Terminated},
        {.handle = "caskandbarrel", .title = "Cask & Barrel", .bio = "Tasting notes for grown-ups.",
         .followers = 86'000, .emoji = "🥃", .hue = 26, .kind = ChannelKind::AgeGated},
        {.handle = "jazztopic", .title = "Jazz - Topic", .bio = "The best of jazz, gathered automatically.",
         .followers = 1'900'000, .emoji = "🎷", .hue = 244, .kind = ChannelKind::Topic},
    };
}
// clang-format on

}  // namespace

// Builds the list anew on each call and hands it over by value, so a caller may change its copy
// freely. The groups keep their order, which gives 11 + 11 + 7 = 29 channels with the stars in
// front.
std::vector<ChannelSpec> sampleChannels() {
    std::vector<ChannelSpec> all;
    // The elements of an initialiser list are const, so the loop takes each group by value: the
    // copy can be moved from. With a reference, the move below would quietly copy every channel
    // instead.
    for (auto group : {stars(), risingChannels(), specialCases()})
        std::ranges::move(group, std::back_inserter(all));
    return all;
}

}  // namespace vl::sandbox
