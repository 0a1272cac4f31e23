/*
 * Finds a milestone that an account has reached and notes earned ones in the save record.
 * checkForAchievements returns one key at most and leaves it to the caller to pass that key to
 * recordAchievement; until then it stays due. An account with milestones due in several families
 * therefore needs a check and a record for each.
 */
#include "data/events/milestones.h"

#include "core/globals.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

/// The milestones that count one figure.
struct Family {
    const char* name;
    double figure;
    /// Largest first.
    std::vector<int> steps;

    QString keyOf(int step) const { return name + QString("_%1").arg(step); }
};

double mostViewsOfOnePost(const AccountRecord& profile) {
    double most = 0;
    if (profile.hasUserPosts()) {
        for (const PostRecord& post : profile.posts())
            most = std::max(most, post.metrics().count(metric::kViews));
    }
    return most;
}

std::vector<Family> familiesOf(const AccountRecord& profile) {
    // The order of the families decides which milestone is reported first.
    return {{"FOLLOWERS", profile.metrics().count(metric::kFollowers), {10'000, 1000, 100}},
            {"VIEWS", profile.metrics().count(metric::kViews), {10'000, 1000, 500, 100}},
            {"POST_VIEWS", mostViewsOfOnePost(profile), {100'000, 1000}}};
}

Json earnedBy(const QString& profileId) {
    return saveFile().achievements().ensureObject(profileId);
}

}  // namespace

std::optional<QString> checkForAchievements(const AccountRecord& profile) {
    if (!profile.tracking())
        return std::nullopt;
    const Json earned = earnedBy(profile.username());
    if (!profile.hasMetrics())
        return std::nullopt;

    for (const Family& family : familiesOf(profile)) {
        std::optional<QString> due;
        // With 1,500 followers and nothing earned, 10,000 is skipped, FOLLOWERS_1000 becomes due
        // and FOLLOWERS_100 is recorded at once, so that a later check does not report it after
        // the larger one.
        for (const int step : family.steps) {
            if (family.figure < step || earned.contains(family.keyOf(step)))
                continue;
            if (due)
                recordAchievement(profile.username(), family.keyOf(step));
            else
                due = family.keyOf(step);
        }
        if (due)
            return due;
    }
    return std::nullopt;
}

void recordAchievement(const QString& profileId, const QString& key) {
    earnedBy(profileId).set(key, now());
}

}  // namespace vl
