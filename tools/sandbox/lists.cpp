/*
 * Answers the calls for rankings, comparisons and search with JSON made from the world's channels.
 * Most lists start in `ranked`, which orders the channels that have a category by a score, and are
 * then cut or filtered without losing that order. `listed` turns a channel into its summary with
 * the week's growth. Nothing is stored between calls: figures are worked out for the world's
 * current time, and for a week earlier where a change is wanted.
 */
#include "sandbox/lists.h"

#include "core/numbers.h"
#include "sandbox/markup.h"

namespace vl::sandbox {
namespace {

constexpr size_t kShortList = 10;

struct Collection {
    const char* id;
    const char* title;
    const char* description;
};

// A channel's `category` is one of these ids; the first two lists are open to all.
constexpr Collection kCollections[] = {
    {"most_followed", "Most Popular", "The biggest audiences"},
    {"top_movers_week", "Top Movers", "Fastest growth this week"},
    {"music", "Music", "Singers, bands and DJs"},
    {"gaming", "Gaming", "From speedruns to board games"},
    {"food", "Food", "Cooks and bakers"},
    {"entertainment", "Entertainment", "Stunts, stories and pets"},
    {"learning", "Learning", "Science, technology and crafts"},
    {"outdoors", "Lifestyle", "Travel, gardens and well-being"},
};

using Channels = std::vector<const Channel*>;

// Growth as a share: from 1000 to 1100 followers gives 0.1. The floor of 1 avoids a division by
// zero, so a channel that went from 0 to 50 gets 49.
double weeksGrowth(const Channel& channel, qint64 time) {
    return channel.followers(time) / std::max(1.0, channel.followers(time - 7 * kDay)) - 1;
}

/// The channels that lists may show, the highest `score` first.
Channels ranked(const World& world, const std::function<double(const Channel&)>& score) {
    // A multimap keeps channels with equal scores, in the order in which the world lists them. The
    // score is worked out once for each channel.
    std::multimap<double, const Channel*, std::greater<>> byScore;
    for (const Channel& channel : world.channels()) {
        if (!channel.spec().category.isEmpty())
            byScore.emplace(score(channel), &channel);
    }
    Channels channels;
    for (const auto& entry : byScore)
        channels.push_back(entry.second);
    return channels;
}

Channels firstOf(Channels channels, size_t count) {
    // Taking the smaller size means that `resize` can only shorten the list and never pads it with
    // null pointers.
    channels.resize(std::min(channels.size(), count));
    return channels;
}

Channels topMovers(const World& world, qint64 time) {
    const auto growth = [&](const Channel& channel) {
        // -1 is the growth of a channel that lost all its followers, so hidden counts sink to the
        // bottom. They can still appear when there are fewer than ten others.
        return channel.spec().hidesFollowers ? -1 : weeksGrowth(channel, time);
    };
    return firstOf(ranked(world, growth), kShortList);
}

// The ids that begin with "top_movers" rank by growth, the others by followers, with a hidden
// count taken as 0. "most_followed" holds up to 20 channels, while a category holds all its
// members.
Channels membersOf(const World& world, const QString& id, qint64 time) {
    if (id.startsWith("top_movers"))
        return topMovers(world, time);
    Channels channels = ranked(world, [&](const Channel& channel) {
        return channel.spec().hidesFollowers ? 0 : channel.followers(time);
    });
    if (id == "most_followed")
        return firstOf(channels, 2 * kShortList);
    std::erase_if(channels, [&](const Channel* channel) { return channel->spec().category != id; });
    return channels;
}

Json listed(const Accounts& accounts, const Channel& channel) {
    const Json summary = accounts.summary(channel);
    summary.set("insight", nest("change_x", roundHalfUp(weeksGrowth(channel, accounts.world().now()), 4)));
    return summary;
}

/// How far the channel's newest video is ahead of the ones before it at the same age, in standard deviations.
/// 0 when it is not of the last week or there is too little to compare it with.
double zScore(const Channel& channel, qint64 time) {
    constexpr int kCompared = 6;
    const std::vector<Video> videos = channel.recentVideos(time, kCompared + 1);
    // Needs the newest video and six before it, so six or fewer in all give 0.
    if (videos.size() <= kCompared || time - videos.front().published > 7 * kDay)
        return 0;

    const qint64 age = time - videos.front().published;
    double mean = 0;
    double meanSquare = 0;
    for (const Video& earlier : std::span(videos).subspan(1)) {
        // Takes each earlier video back to the age that the newest has now. If the newest is two
        // days old, the others count with the views they had two days after publication. That
        // moment is never later than `time`, since they were published no later than the newest.
        const double views = channel.video(earlier.number, earlier.published + age)->views;
        mean += views / kCompared;
        meanSquare += views * views / kCompared;
    }
    // The variance is the mean of the squares less the square of the mean. Its floor of 1 keeps
    // the root real and the divisor above zero when the earlier videos are alike. With a mean of
    // 100 and a deviation of 20, 150 views score 2.5.
    return roundHalfUp((videos.front().views - mean) / std::sqrt(std::max(1.0, meanSquare - mean * mean)), 2);
}

}  // namespace

Json trendingAccounts(const Accounts& accounts) {
    const World& world = accounts.world();
    const auto gain = [&](const Channel& channel) {
        // The weight lets a big channel beat a small one that grew faster: 5% at 1,000,000
        // followers scores about 3.2, 10% at 1000 only about 0.8. It uses the followers from the
        // spec, not those of the moment.
        return weeksGrowth(channel, world.now()) * std::pow(channel.spec().followers, 0.3);
    };
    const auto trending = Json::array();
    for (const Channel* channel : firstOf(ranked(world, gain), kShortList))
        trending.append(listed(accounts, *channel));
    return trending;
}

// A channel that is in several collections appears once in `users`, and its `related` names each
// of them. `members` remembers the entry made at the first meeting.
Json getCollections(Call& call) {
    const auto collections = Json::array();
    const auto users = Json::array();
    std::map<const Channel*, Json> members;
    for (const auto& [id, title, description] : kCollections) {
        collections.append(Json::object({{"id", id},
                                         {"title", title},
                                         {"description", description},
                                         {"sub_key", "metrics"},
                                         {"this", "followers"}}));

        // The same list as it stood a week ago; for the top movers that means the growth of the
        // week before.
        const Channels before = membersOf(call.world, id, call.now() - 7 * kDay);
        for (int rank = 0; const Channel* channel : membersOf(call.world, id, call.now())) {
            Json& member = members[channel];
            // The map and the array must share one object, because `related` and the positions are
            // added after the entry has been appended.
            if (member.isAbsent())
                users.append(member = nest("user", listed(call.accounts, *channel)));
            member.ensureArray("related").append(id);
            if (const auto place = std::ranges::find(before, channel); place != before.end())
                member["user"].set(QString("pos:") + id, place - before.begin() - rank);
            ++rank;
        }
    }
    return Json::object({{"collections", collections}, {"users", users}});
}

Json getTopPosts(Call& call) {
    const auto posts = Json::array();
    const auto score = [&](const Channel& channel) { return zScore(channel, call.now()); };
    for (const Channel* channel : firstOf(ranked(call.world, score), kShortList)) {
        // The scores fall from here on, so the first one that is not positive ends the list. A
        // positive score also proves that the channel has videos, which `front` below relies on.
        if (score(*channel) <= 0)
            break;
        const Json summary = listed(call.accounts, *channel);
        summary["metrics"].set("z_score", score(*channel));
        summary.set("toppost", call.accounts.post(channel->recentVideos(call.now(), 1).front()));
        posts.append(summary);
    }
    return nest("topposts", posts);
}

Json getHeadToHead(Call& call) {
    constexpr const char* kPairings[][2] = {{"maxmarvelo", "lunavesper"},
                                            {"pixelpanda", "orbitandatom"},
                                            {"nonnarosetta", "nekonote"},
                                            {"circuitsage", "djkoralis"}};
    // The pairing changes with each full day since the world was made and starts again after the
    // fourth: day 5 gives index 1. `abs` keeps the index valid when the clock is before that time.
    // Both handles must exist in the world, as the results of `find` are dereferenced.
    const auto& pairing =
        kPairings[size_t(std::abs(call.now() - call.world.made()) / kDay) % std::size(kPairings)];
    return Json::object({{"profile1", call.accounts.record(*call.world.find(pairing[0]))},
                         {"profile2", call.accounts.record(*call.world.find(pairing[1]))}});
}

Json searchUsers(Call& call) {
    const auto users = Json::array();
    for (const Channel* channel : call.world.search(call.request.text("q"))) {
        users.append(Json::object({{"permalink", channel->spec().handle},
                                   {"username", channel->spec().title},
                                   {"avatar_url", call.world.avatarAddress(*channel)},
                                   {"plan", channel->isVerified() ? "Pro" : "Free"},
                                   {"followers_count", channel->followers(call.now())},
                                   {"followings_count", channel->following(call.now())},
                                   {"track_count", channel->videoCount(call.now())}}));
    }
    return nest("data", users);
}

}  // namespace vl::sandbox
