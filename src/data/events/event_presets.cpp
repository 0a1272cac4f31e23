/*
 * Builds the lists of alerts and goals that an account is offered. presetOffers picks the list by
 * kind, and each list is made anew from the edition in setup() and the account's present follower
 * count, so the offers can differ between calls. The numbers that an editor takes over sit in each
 * offer's EventPreset, while its description says the same in words written by hand, so the two
 * must be changed together.
 */
#include "data/events/event_presets.h"

#include "core/setup.h"

namespace vl {
namespace {

// The descriptions of both monetization offers spell this number out as text.
constexpr double kMonetizedFollowers = 1000;
constexpr double kDayHours = 24;
constexpr double kWeekHours = 7 * kDayHours;
// A month is four weeks here, 28 days or 672 hours, which makes the half year 168 days.
constexpr double kMonthHours = 4 * kWeekHours;
constexpr double kHalfYearHours = 6 * kMonthHours;

// False while the follower count is unknown, and from exactly 1,000 followers on.
bool awaitsMonetization(const AccountRecord& account) {
    const auto followers = account.metrics().followers();
    return setup().isYoutube() && followers && *followers < kMonetizedFollowers;
}

PresetOffer growth(const QString& title, int percent, std::optional<double> hours = {},
                   const QString& within = {}, PresetIcon icon = PresetIcon::growth) {
    // The text shows the whole percentage and the preset holds the fraction, so 10 becomes "10%"
    // and 0.1. Without hours the preset has no time limit.
    return {title,
            "Gets " + QString::number(percent) + "% more " + setup().FOLLOWERS + within,
            icon,
            {.percent = percent / 100.0, .time = hours}};
}

// The sign of the change has to fit the action: the unfollow alert pairs kFalls with -1, the post
// alerts pair their actions with 1.
EventPreset activity(const char* key, const char* action, double change) {
    return {.key = key, .action = action, .diffAmount = change, .style = EventStyle::Activity};
}

std::vector<PresetOffer> alertOffers(const AccountRecord& account) {
    std::vector offers{growth("10% CLIMB", 10), growth("RAPID CLIMB", 10, kDayHours, " in one day")};
    if (awaitsMonetization(account))
        offers.push_back(
            {"MONETIZATION", "Hits 1,000 subscribers", PresetIcon::money, {.amount = kMonetizedFollowers}});
    if (!setup().isYoutube())
        offers.push_back({"UNFOLLOW ALERT", "Unfollows someone", PresetIcon::target,
                          activity(metric::kFollowing, event_action::kFalls, -1)});
    offers.push_back({"POST ALERT", "Alert me \"every time\" this account posts", PresetIcon::growth,
                      activity(metric::kPosts, event_action::kRises, 1)});
    offers.push_back({"POPULAR POST ALERT",
                      "Alert me \"every time\" this account posts an unusually popular post",
                      PresetIcon::growth, activity(metric::kPosts, event_action::kStandsOut, 1)});
    return offers;
}

std::vector<PresetOffer> goalOffers(const AccountRecord& account) {
    std::vector offers{growth("FAST CLIMB", 5, kWeekHours, " in one week")};
    if (awaitsMonetization(account))
        offers.push_back({"MONETIZATION",
                          "Hits 1,000 subscribers in a half year",
                          PresetIcon::money,
                          {.amount = kMonetizedFollowers, .time = kHalfYearHours, .monetizable = true}});
    offers.push_back(growth("STEADY GROWTH", 10, kMonthHours, " in one month"));
    offers.push_back(growth("FAST GROWTH", 25, kMonthHours, " in one month"));
    offers.push_back(growth("EXPLODE!!", 100, kMonthHours, " in one month", PresetIcon::target));
    return offers;
}

}  // namespace

std::vector<PresetOffer> presetOffers(EventKind kind, const AccountRecord& account) {
    // A kind other than Alert gets the goals.
    return kind == EventKind::Alert ? alertOffers(account) : goalOffers(account);
}

}  // namespace vl
