/*
 * Derives what is shown of a post from its record: its address, caption, age, engagement and the
 * bars of its details. Several results depend on the network, since services differ in their links
 * and figures. `PostSnapshots` finds the earlier figures, for which it draws on both the backend
 * and the viewing history.
 */
#include "data/posts/post_facts.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "core/texts.h"
#include "core/times.h"
#include "engine/base/loop.h"
#include "platform/address.h"

namespace vl {

std::optional<QString> postAddress(const PostRecord& post) {
    QString link = post.link().value_or(QString());
    if (isWebAddress(link))
        return link;
    // All leading slashes go, so that the join below puts in exactly one: "p/abc" and "/p/abc"
    // give the same address.
    while (link.startsWith('/'))
        link.remove(0, 1);
    const bool linksArePaths = setup().is(Network::Instagram) || setup().is(Network::Twitter);
    if (!linksArePaths || link.isEmpty())
        return std::nullopt;
    return setup().webHost(setup().network) + '/' + link;
}

double engagementOf(const PostRecord& post) {
    return post.metrics().engagement().value_or(post.metrics_sum().value_or(0));
}

double ageInDays(const PostRecord& post) {
    return int_div(now() - post.timestamp().value_or(now()), kDaySeconds);
}

QString dottedDate(double time) {
    return utcTime(time).date().toString("M.d.yyyy");
}

QString captionOf(const PostRecord& post) {
    const QString text = post.text().value_or(QString());
    if (text.isEmpty())
        return post.link().value_or("~no data~");
    return setup().isYoutube() ? ellipsized(text, kCaptionLength) : text;
}

PostSnapshots::PostSnapshots(const AccountRecord& profile, const QString& username)
    : visit_(findInHistory(username)) {
    // A backend snapshot without posts is ignored, since it would otherwise keep the visit's
    // recent posts from being asked.
    if (const auto old = profile.old(); old && old->hasPosts())
        backend_ = old;
}

std::optional<Metrics> PostSnapshots::of(const PostRecord& post) const {
    const HistoryEntry visit = visit_.value_or(HistoryEntry());
    // With a backend snapshot, a post that it lacks is sought only among the visit's top posts,
    // not among its recent ones.
    const auto recent = backend_ ? backend_->postMetrics(post.id()) : visit.oldPostMetrics(post.id());
    return recent ? recent : visit.oldTopPostMetrics(post.id());
}

std::vector<MetricBar> metricBarsOf(const PostRecord& post, Network network) {
    using namespace metric;
    const Metrics metrics = post.metrics();
    // Likes on YouTube are worked out from the five-star average where there is one: 200 ratings
    // at 4.5 give 180.
    const bool isEstimated = network == Network::Youtube && metrics.ratings() && metrics.rating_average();
    const double likes =
        isEstimated ? std::ceil(*metrics.ratings() * *metrics.rating_average() / 5) : metrics.count(kLikes);
    const double comments = metrics.count(kComments);
    // All bars share this scale, which also spans figures that get no line. Organic likes are not
    // part of it and may lie below its low end, where the `max` with 0 keeps the bar from going
    // negative.
    const auto range = std::minmax({likes, metrics.count(kViews), comments * COMMENTS_WORTH,
                                    metrics.count(kRetweets), metrics.count(kPlays)});

    std::vector<MetricBar> bars;
    // The weight affects only the bar; the value beside it stays the plain count.
    const auto addIf = [&](bool isShown, const QString& label, double value, double weight = 1) {
        if (isShown)
            bars.push_back(
                {label, value, std::max(normalize(value * weight, range.second, range.first), 0.0)});
    };
    const bool isTwitter = network == Network::Twitter;
    addIf(network == Network::Soundcloud, "Plays", metrics.count(kPlays));
    addIf(true, "Likes", likes);
    addIf(network == Network::Instagram, "Organic Likes", metrics.count(kOrganicLikes));
    addIf(network != Network::Youtube && !(isTwitter && comments == 0), "Comments", comments, COMMENTS_WORTH);
    addIf(isTwitter, "Retweets", metrics.count(kRetweets));
    addIf(post.is_video(), "Views", metrics.count(kViews));
    return bars;
}

}  // namespace vl
