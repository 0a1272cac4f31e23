/*
 * Turns an account's history into the change of three metrics per calendar month, and a change
 * into a percentage. A month's opening and closing samples are found by time in the first metric's
 * list, and their positions then read the values of all three. The lists run newest first, on
 * which both searches and the use of position 0 as the latest sample depend. lastAndThisMonth
 * works on one series, calendarMonths on a finer and a coarser one.
 */
#include "data/history/monthly_change.h"

#include <QLocale>

#include "core/number_text.h"
#include "core/setup.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

constexpr int kMonthsOfYear = 12;
/// So many months, the present one included, are read from the finer three-month history.
constexpr int kNearMonths = 3;

// The day's start is asked for instead of midnight because some time zones skip midnight when
// their clocks change.
double epochOf(QDate month) {
    return double(month.startOfDay(loop().timeZone()).toSecsSinceEpoch());
}

/// The lists of the metric slots. Points are found by time in the first, and read by position in the others.
class SlotLists {
public:
    explicit SlotLists(const StatSeries& series) {
        // The lists follow the order of metricSlots(), so the slot put first there is the one
        // whose times define the months.
        for (size_t slot = 0; const MetricSlot& metric : metricSlots())
            lists_[slot++] = series.points(metric.key);
    }

    std::optional<size_t> oldestFrom(double time) const {
        // Walks from the oldest sample towards the newest. The decrement inside the condition lets
        // the unsigned position stop at 0 without wrapping, and an empty list yields nothing.
        for (size_t position = lists_[0].size(); position-- > 0;) {
            if (lists_[0][position].x >= time)
                return position;
        }
        return std::nullopt;
    }

    std::optional<size_t> newestWithin(double start, double end) const {
        for (size_t position = 0; position < lists_[0].size(); ++position) {
            // Both ends count, so a sample at the very start of the next month closes this month
            // and can open the next.
            if (lists_[0][position].x >= start && lists_[0][position].x <= end)
                return position;
        }
        return std::nullopt;
    }

    /// Without both positions nothing is known of the month.
    MonthlyChange between(QDate month, std::optional<size_t> opening, std::optional<size_t> closing) const {
        MonthlyChange result{.month = month};
        for (int slot = 0; opening && closing && slot < kMetricSlots; ++slot)
            result.changes[slot] = {valueAt(slot, *opening), valueAt(slot, *closing)};
        return result;
    }

private:
    std::optional<double> valueAt(int slot, size_t position) const {
        // A list shorter than the first one leaves the value empty, and val() then gives 0.
        return position < lists_[slot].size() ? std::optional(lists_[slot][position].y) : std::nullopt;
    }

    std::array<std::vector<StatPoint>, kMetricSlots> lists_;
};

bool hasShownLists(const StatSeries& series) {
    const auto metrics = metricSlots();
    // The third slot is not required; without its list its values stay empty.
    return series.has(metrics[0].key) && series.has(metrics[1].key);
}

}  // namespace

std::array<MetricSlot, kMetricSlots> metricSlots() {
    const MetricSlot followers{metric::kFollowers, setup().FOLLOWERS, "Channel.png"};
    const MetricSlot posts{metric::kPosts, setup().POSTS, "Plus.png"};
    // Followers hold the middle slot in every edition. TikTok and Twitter have no separate main
    // count here, so posts fill both outer slots.
    switch (setup().network) {
    case Network::Youtube: return {{{metric::kChannelViews, "Views", "Views.png"}, followers, posts}};
    case Network::TikTok:
    case Network::Twitter: return {posts, followers, posts};
    case Network::Soundcloud: return {{{metric::kPlays, "Plays", "Play.png"}, followers, posts}};
    default: return {{{metric::kLikes, "Likes", "Like.png"}, followers, posts}};
    }
}

QDate thisMonth() {
    const QDate today = localTime(double(now())).date();
    return {today.year(), today.month(), 1};
}

QString monthName(QDate month) {
    return QLocale::c().monthName(month.month());
}

std::array<MonthlyChange, 2> lastAndThisMonth(const StatSeries& series) {
    // A series without the required lists is replaced by an empty one, so both months come back
    // with their dates but no values.
    const SlotLists lists(hasShownLists(series) ? series : StatSeries());
    const QDate present = thisMonth();
    const QDate previous = present.addMonths(-1);
    // This sample closes last month and opens this one, so growth between the two months' samples
    // is not lost: 100 on the last day and 130 on the next month's second add 30 to last month.
    // Without a sample this month, neither month has values.
    const auto turn = lists.oldestFrom(epochOf(present));
    return {lists.between(previous, lists.oldestFrom(epochOf(previous)), turn),
            lists.between(present, turn, 0)};
}

bool hasMonthlyHistory(const PromotionRecord& promotion) {
    return hasShownLists(promotion.stats(StatRange::ThreeMonths)) &&
           hasShownLists(promotion.stats(StatRange::Year));
}

std::vector<MonthlyChange> calendarMonths(const PromotionRecord& promotion) {
    const SlotLists nearLists(promotion.stats(StatRange::ThreeMonths));
    const SlotLists farLists(promotion.stats(StatRange::Year));
    std::vector<MonthlyChange> months(kMonthsOfYear);
    for (int age = 0; age < kMonthsOfYear; ++age) {
        const QDate month = thisMonth().addMonths(-age);
        const SlotLists& lists = age < kNearMonths ? nearLists : farLists;
        const double epoch = epochOf(month);
        // Twelve months in a row fill each place once. In March, the places of April to December
        // hold last year's months.
        months[month.month() - 1] = lists.between(month, lists.oldestFrom(epoch),
                                                  lists.newestWithin(epoch, epochOf(month.addMonths(1))));
    }
    return months;
}

std::optional<QString> monthlyPercentText(double change, std::optional<double> total) {
    if (total.value_or(0) == 0)
        return std::nullopt;
    const double percent = change / *total * 100;
    // Rounds to one decimal with halves going up, so 2.25 becomes 2.3 and -2.25 becomes -2.2.
    return (change > 0 ? "+" : "") + numberText(std::floor(percent * 10 + 0.5) / 10) + '%';
}

}  // namespace vl
