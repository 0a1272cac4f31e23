/*
 * Works out a channel's figures and videos for any moment, without storing or advancing anything.
 * A channel with habits is invented from noise, while one without them follows the fixed numbers
 * of its spec and straight daily rates. Videos are numbered from 0 for the oldest, with deleted
 * ones below 0, and videoCount() decides which numbers exist at a given time. The same seed,
 * handle and time give the same answer, so the indices and offsets passed to the noise must stay
 * put: changing one rewrites the channel's past.
 */
#include "sandbox/channel.h"

#include <algorithm>

#include "core/numbers.h"

namespace vl::sandbox {
namespace {

// Channels with habits have the deleted videos -1 to -3. inventedVideo() also adds this to the
// number to keep its list positions from going negative.
constexpr int kInventedDeletions = 3;
constexpr int kIdPrefixLength = 7;

/// Added to a video's number in its id, which so has four base-36 digits even when the number is negative.
constexpr int kIdOffset = 500'000;

/// Rises from 0 to 1 around `days` 0, like the rush after a video that took off.
double surge(double days) {
    // The value is 0.5 at day 0 and about 0.73 after 1.5 days. The clamp keeps the exponential in
    // range for distant dates.
    return 1 / (1 + std::exp(-std::clamp(days / 1.5, -50.0, 50.0)));
}

// Street Food! becomes #streetfood.
QString hashtag(QString words) {
    return '#' + words.removeIf([](QChar letter) { return !letter.isLetterOrNumber(); }).toLower();
}

}  // namespace

// The noise is seeded but the id is not, so a channel keeps its id, and its videos theirs, when
// the seed changes. The handle is read from spec_, since spec has been moved from.
Channel::Channel(ChannelSpec spec, quint64 seed, qint64 made)
    : spec_(std::move(spec)),
      noise_(Noise(seed).of(spec_.handle)),
      made_(made),
      id_("UC" + Noise().of(spec_.handle).word(22)) {
    if (spec_.title.isEmpty())
        spec_.title = spec_.handle;
}

qint64 Channel::joined() const {
    if (spec_.habits)
        return publicationTime(0) - 9 * kDay;
    // The spec lists videos newest first, so the last one is the oldest. The channel joined 400
    // days before it, or 400 days before the making when there are none.
    return made_ - (spec_.videos.empty() ? 0 : spec_.videos.back().age) - 400 * kDay;
}

/// The logarithm of the followers but for a constant: a trend with slow and quick waves, two spikes and a
/// dip.
double Channel::growth(double days) const {
    // A yearly growth of 0.5 gives log 1.5, or about 0.405 a year, so that the exponential of a
    // year's trend is a factor of 1.5.
    const double yearly = std::log1p(spec_.habits->yearlyGrowth);
    // The waves are counted in days of growth. The offsets 1000, 2000 and 9000 read separate
    // stretches of the noise, so the four do not move in step.
    const double waves = 15 * noise_.wave(days / 41) + 3 * noise_.wave(1000 + days / 6) +
                         0.45 * noise_.wave(2000 + days * 1.3) + 0.04 * noise_.wave(9000 + days * 9);
    // Adding n days puts an event n days before the making, so all three lie in the past. The
    // absolute value keeps spikes pointing up on a shrinking channel.
    const double events = 0.22 * surge(days + noise_.real(150, 330, -1)) +
                          0.09 * surge(days + noise_.real(9, 70, -2)) -
                          0.07 * surge(days + noise_.real(80, 140, -3));
    return yearly * (days + waves) / 365 + std::abs(yearly) * events;
}

double Channel::followers(qint64 time) const {
    const double days = daysFromMaking(time);
    if (!spec_.habits)
        return std::max(0.0, std::round(spec_.followers + spec_.followersPerDay * days));

    // Growth turns linear in the future, so that an old sandbox does not outgrow the planet.
    const double change = growth(days) - growth(0);
    // At the making, change is 0 and the spec's number comes out exactly. The two branches meet
    // there with the same slope: -0.1 gives a factor of about 0.905 and 0.1 gives 1.1.
    return std::round(spec_.followers * (change < 0 ? std::exp(change) : 1 + change));
}

double Channel::following(qint64 time) const {
    if (!spec_.habits)
        return spec_.following;
    return std::round(noise_.real(40, 900, -4) * (1 + 0.04 * noise_.wave(3000 + daysFromMaking(time) / 12)));
}

double Channel::views(qint64 time) const {
    const double days = daysFromMaking(time);
    if (!spec_.habits)
        return std::max(0.0, std::round(spec_.views + spec_.viewsPerDay * days));

    // The waves are too gentle ever to turn the total downwards.
    const double waves =
        8 * noise_.wave(days / 41) + 0.5 * noise_.wave(4000 + days / 6) + 0.02 * noise_.wave(5000 + days * 2);
    // The total is estimated as views per video times the number of videos. With 100,000
    // followers, a reach of 0.1 and 500 videos it is 4.5 million; 90 days then add about a tenth,
    // or a hundredth on a silent channel.
    const double total = spec_.followers * spec_.habits->reach * firstSlot() * 0.9;
    const double change = (days + waves) / (spec_.habits->silentDays ? 9000 : 900);
    return std::round(total * (change < 0 ? std::exp(change) : 1 + change));
}

// The result is a factor relative to `reference`, so it is exactly 1 when both times are equal.
// Each figure's name selects its own noise.
double Channel::drift(QStringView figure, qint64 time, qint64 reference) const {
    if (!spec_.habits)
        return 1;
    const Noise noise = noise_.of(figure);
    const auto level = [&](double days) {
        return 0.16 * noise.wave(days / 35) + 0.06 * noise.wave(1000 + days / 4) +
               0.012 * noise.wave(5000 + days * 4);
    };
    return std::exp(level(daysFromMaking(time)) - level(daysFromMaking(reference)));
}

/// How many videos the channel had when it was made.
int Channel::firstSlot() const {
    // The history is 800 to 2400 days long: 1600 days with a video every 2 days make 800. The
    // channel must have habits.
    return int(noise_.real(800, 2400, -5) / spec_.habits->daysBetweenVideos);
}

/// Each video has a slot of its own and appears within it, where it can at one of the channel's usual hours.
qint64 Channel::publicationTime(int number) const {
    const double length = spec_.habits->daysBetweenVideos * kDay;
    const qint64 slot = made_ - spec_.habits->silentDays * kDay + qint64((number - firstSlot()) * length);
    const Noise noise = noise_.of(u"time");
    // The last day of the slot is left free for the wait below. A slot of three days starts with
    // an offset of up to two, and one of a day or less with none.
    const qint64 time = slot + qint64(noise.real(0, std::max(length - kDay, 0.0), number));
    const auto usual = qint64((noise_.real(11, 19, -6) + noise.real(-2.5, 2.5, -number - 1)) * kHour);
    // The second remainder keeps the wait from being negative: from 20:00 to a usual 15:00 it is
    // 19 hours, not -5.
    const qint64 wait = ((usual - time) % kDay + kDay) % kDay;
    // In slots shorter than a day, staying inside the slot goes before the usual hour: with 6-hour
    // slots, 19 hours shrink to 1.
    return time + wait % qint64(length);
}

int Channel::videoCount(qint64 time) const {
    if (!spec_.habits)
        return int(
            std::ranges::count_if(spec_.videos, [&](auto& video) { return made_ - video.age <= time; }));

    const double days = daysFromMaking(time) + spec_.habits->silentDays;
    // With 800 first videos, one every 2 days and no silence, day 5 falls in slot 802. Videos 0 to
    // 801 are out, and 802 counts once its own time has come. Rounding down keeps this right
    // before the making too.
    const int slot = firstSlot() + int(std::floor(days / spec_.habits->daysBetweenVideos));
    const int count = std::max(0, slot + (publicationTime(slot) <= time));
    // A silent channel stays at the videos it had when its silence began.
    return spec_.habits->silentDays ? std::min(count, firstSlot()) : count;
}

std::vector<Video> Channel::recentVideos(qint64 time, int limit) const {
    std::vector<Video> videos;
    for (int number = videoCount(time) - 1; number >= 0 && std::ssize(videos) < limit; --number)
        videos.push_back(*video(number, time));
    return videos;
}

std::vector<Video> Channel::topVideos(qint64 time, int limit, int candidates) const {
    std::vector<Video> videos = recentVideos(time, candidates);
    // Only the newest `candidates` compete. The stable sort leaves the newer video first when
    // views are equal.
    std::ranges::stable_sort(videos, std::greater(), &Video::views);
    videos.resize(std::min(videos.size(), size_t(limit)));
    return videos;
}

std::vector<Video> Channel::deletedVideos() const {
    std::vector<Video> videos;
    // The walk ends at the first number that video() does not know, so deleted numbers must have
    // no gaps.
    for (int number = -1; const auto deleted = video(number, made_); --number)
        videos.push_back(*deleted);
    return videos;
}

std::optional<Video> Channel::video(int number, qint64 time) const {
    if (number >= videoCount(time))
        return {};
    if (spec_.habits)
        return number < -kInventedDeletions ? std::nullopt : std::optional(inventedVideo(number, time));
    // The spec's order is the reverse of the numbering: of five videos, number 4 is at index 0.
    if (number >= 0)
        return fixedVideo(spec_.videos[spec_.videos.size() - 1 - number], number, time);
    // The signed size is needed here, as negating an unsigned one would give a huge number.
    if (number >= -std::ssize(spec_.deletedVideos))
        return fixedVideo(spec_.deletedVideos[-number - 1], number, time);
    return {};
}

std::optional<Video> Channel::videoWithId(const QString& id, qint64 time) const {
    const int number = std::max(0, id.mid(kIdPrefixLength).toInt(nullptr, 36)) - kIdOffset;
    // Text that is no number reads as 0. Building the id again and comparing rejects that, another
    // channel's prefix and a different spelling such as capitals.
    return id == videoId(number) ? video(number, time) : std::nullopt;
}

QString Channel::videoId(int number) const {
    // Number 0 ends in apsw and -1 in apsv.
    return id_.right(kIdPrefixLength) + QString::number(number + kIdOffset, 36);
}

/// The views that the channel gains in a day are its newest video's.
Video Channel::fixedVideo(const VideoSpec& spec, int number, qint64 time) const {
    const bool isNewest = number == std::ssize(spec_.videos) - 1;
    // Before the making the gain is negative, so the newest video had fewer views then, down to 0
    // at the least.
    const double gained = isNewest ? spec_.viewsPerDay * daysFromMaking(time) : 0;
    return {
        .number = number,
        .id = videoId(number),
        .title = spec.title,
        .subject = spec.title.section('#', 0, 0).trimmed(),
        .emoji = spec.emoji,
        .published = made_ - spec.age,
        .views = std::max(0.0, std::round(spec.views + gained)),
        .ratings = spec.ratings,
        .ratingAverage = spec.ratingAverage,
        .comments = spec.comments,
        .duration = spec.duration,
        .isRestricted = spec.isRestricted,
    };
}

/// A video's views against a typical one's. About one in eight is a hit.
double Channel::popularity(int number) const {
    const Noise noise = noise_.of(u"popularity");
    // The two draws use an even and an odd index, so being a hit does not depend on the basic
    // level.
    return noise.real(0.45, 1.35, 2 * number) * (noise.unit(2 * number + 1) < 0.125 ? 2.6 : 1);
}

Video Channel::inventedVideo(int number, qint64 time) const {
    const Habits& habits = *spec_.habits;
    const Noise noise = noise_.of(QString::number(number));
    // The channel's own starting point keeps channels with equal lists from showing the same
    // titles at the same numbers.
    const int turn = number + kInventedDeletions + noise_.below(100, -7);
    const QStringList subjects = habits.subjects.split('|');
    const QStringList titles = habits.titles.split('|');
    const QStringList tags = habits.tags.split(' ');
    const QString& entry = subjects[turn % subjects.size()];
    const QString subject = entry.section(' ', 1);

    // Deleted videos borrow the times of slots 4, 8 and 12 before the first one after the making.
    const qint64 published =
        number >= 0 ? publicationTime(number) : publicationTime(firstSlot() + 4 * number);
    const double age = double(time - published) / kDay;
    // The share of its eventual views is 0.03 at publication and about 0.6 after 1.4 days. The
    // logarithm lets old videos go on growing slowly past 1.
    const double seen = 0.03 + 0.82 * (1 - std::exp(-age / 1.4)) + 0.06 * std::log1p(age);
    // The followers at publication count, not today's, so later growth of the channel does not
    // lift its old videos.
    const double views = std::ceil(followers(published) * habits.reach * popularity(number) * seen);
    const double ratings = std::ceil(views * noise_.real(0.015, 0.06, -8) * noise.real(0.7, 1.3, 1));
    return {
        .number = number,
        .id = videoId(number),
        .title = titles[turn % titles.size()].arg(subject),
        .subject = subject,
        .description = QStringList{spec_.bio.section('\n', 0, 0) + '\n', '#' + tags.first(),
                                   '#' + tags[noise.below(tags.size(), 2)], hashtag(subject)}
                           .join(' '),
        .emoji = entry.section(' ', 0, 0),
        .published = published,
        .views = views,
        .ratings = ratings,
        .ratingAverage = roundHalfUp(noise_.real(4.35, 4.9, -9) + noise.real(-0.09, 0.09, 3), 2),
        .comments = std::floor(ratings * noise.real(0.03, 0.12, 4)),
        .duration = int(noise.real(150, 1500, 5)),
    };
}

}  // namespace vl::sandbox
