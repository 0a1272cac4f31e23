/*
 * Records an earned milestone and picks the words and centre piece for its pop-up. The key is
 * looked up in a fixed table, and one that is not there gets a general text, so the caller always
 * receives something to show.
 */
#include "screens/tracking/achievements.h"

#include "data/events/milestones.h"

namespace vl {
namespace {

using CenterPiece = card_achievements::CenterPiece;

// How `number` reads depends on `centerPiece`: for a percentage it is a share of one, so 0.96 goes
// with the text about 96%, and for a number it is the count itself. The second text is optional
// and empty by default.
struct Congratulation {
    const char* key;
    CenterPiece centerPiece;
    double number;
    const char* description;
    const char* additionalDescription = "";
};

// A key belongs here once only, as the search stops at the first match.
constexpr Congratulation kCongratulations[]{
    {"FOLLOWERS_100", CenterPiece::percentage, 0.96,
     "You made it to 100 subscribers! Did you know only 4% of channels ever make it to 100 subs?",
     "That means you're already more successful than 96% of YouTubers!"},
    {"FOLLOWERS_1000", CenterPiece::percentage, 0.99,
     "You made it to 1,000 subscribers! Did you know only 0.42% of channels ever make it to 1,000 subs?",
     "That means you're already more successful than 99.5% of YouTubers!"},
    {"FOLLOWERS_10000", CenterPiece::number, 10'000,
     "You made it to 10,000 subscribers! We're so proud of you :)",
     "That means you're one of the top 1% of YouTubers!"},
    {"VIEWS_100", CenterPiece::number, 100, "You made it to 100 total views! We're so proud of you :)"},
    {"VIEWS_500", CenterPiece::number, 500, "You made it to 500 total views! We're so proud of you :)"},
    {"VIEWS_1000", CenterPiece::image, 1000, "You made it to 1,000 total views! We're so proud of you :)"},
    {"VIEWS_10000", CenterPiece::number, 10'000,
     "You made it to 10,000 total views! We're so proud of you :)"},
    {"POST_VIEWS_1000", CenterPiece::percentage, 0.88,
     "Your video made it to 1,000 views! Did you know only 12% of videos ever make it to 1,000 views?",
     "That means you're already more successful than 88% of YouTubers!"},
    {"POST_VIEWS_100000", CenterPiece::percentage, 0.99,
     "Your video made it to 100,000 views! Did you know only 0.77% of videos ever make it to 100,000 views?",
     "That means you're already more successful than 99% of YouTubers!"},
};

constexpr Congratulation kForAnythingElse{
    "", CenterPiece::number, 1000,
    "You really did something to earn this prestigious achievement! You ARE successful, try more stuff.",
    "This means you are more achievementabler than everyone else in your class."};

// The whole key must match, so "VIEWS_1000" is not taken for "POST_VIEWS_1000". The returned
// reference points into constants that last for the whole run.
const Congratulation& congratulationFor(const QString& key) {
    for (const Congratulation& congratulation : kCongratulations) {
        if (key == congratulation.key)
            return congratulation;
    }
    return kForAnythingElse;
}

}  // namespace

// Records the key before looking it up, so a milestone without a text of its own is recorded too.
card_achievements::Options reportAchievement(const QString& profileId, const QString& key) {
    recordAchievement(profileId, key);
    const Congratulation& content = congratulationFor(key);
    // The same picture name is given for every milestone, though only "VIEWS_1000" asks for an
    // image as its centre piece.
    return {.description = content.description,
            .centerPiece = content.centerPiece,
            .number = content.number,
            .image = "Congratulations_1k_views",
            .additionalDescription = content.additionalDescription};
}

}  // namespace vl
