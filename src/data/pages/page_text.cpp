/*
 * Reads times and counts from the wording of web pages. The count readers strip the noun and pass
 * the rest to `parse_number`, which tries it as a plain number and then, through `tokenize`, as a
 * number with a unit. Text that cannot be read gives an empty optional, and times come out as Unix
 * seconds.
 */
#include "data/pages/page_text.h"

#include <QRegularExpression>

#include "core/number_text.h"
#include "engine/base/log.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

// Only the first letter after the number is compared, in either case, so "M" and "Mio" both mean a
// million.
constexpr std::pair<char, double> number_units[] = {{'k', 1e3}, {'m', 1e6}, {'b', 1e9}};

QDate leadingDate(const QString& text) {
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// "+02:00" gives 7200 and "-05:30" gives -19800. Without a match the captures are empty and read
// as 0, which is UTC.
int zoneOffset(const QString& zone) {
    static const QRegularExpression form(R"(^([+-])(\d{1,2}):(\d\d)$)");
    const QRegularExpressionMatch match = form.match(zone);
    const int seconds = match.captured(2).toInt() * 3600 + match.captured(3).toInt() * 60;
    return match.captured(1) == "-" ? -seconds : seconds;
}

/// German groups thousands with "." and writes "," as the decimal point. Its "Mrd." is a billion.
std::optional<double> countInEitherLanguage(QString text, const QString& english, const QString& german) {
    // The order counts: grouping dots must go before the comma becomes a dot. "1,2 Mio.
    // Abonnenten" turns into "1.2 Mio" and then 1200000. "Mrd" becomes "B" because its own first
    // letter would make it a million.
    if (text.contains(german))
        // Reading the decimal comma, so that "1,2 Mio." is not read as twelve million.
        return parse_number(text.remove(german).remove('.').replace(',', '.').replace("Mrd", "B"));
    return parse_number(withoutNoun(text, english));
}

}  // namespace

std::optional<double> universalTimeParse(const QString& text) {
    static const QRegularExpression form(R"(^\d{4}-\d\d-\d\dT(\d\d):(\d\d):(\d\d))");
    const QRegularExpressionMatch match = form.match(text);
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // A failed match yields 0:00:00, which is a valid time, so the match is checked as well.
    if (!match.hasMatch() || !time.isValid() || !leadingDate(text).isValid())
        return std::nullopt;
    const QDateTime moment(leadingDate(text), time, Qt::UTC);
    // Whatever follows the seconds is taken as the zone. 14:30 at "+02:00" is 12:30 in UTC, hence
    // the subtraction.
    return moment.toSecsSinceEpoch() - zoneOffset(text.mid(match.capturedLength()));
}

std::optional<double> YTTimeParse(const QString& text) {
    const QDateTime midnight = leadingDate(text).startOfDay(Qt::UTC);
    if (!midnight.isValid())
        return std::nullopt;
    // In a zone one hour ahead of UTC, local midnight comes 3600 seconds before midnight in UTC.
    return midnight.toSecsSinceEpoch() - loop().timeZone().standardTimeOffset(midnight);
}

std::optional<Tokens> tokenize(const QString& text) {
    static const QRegularExpression number(R"([+-]?(\d+(\.\d+)?|\.\d+))");
    const QString run = number.match(text).captured();
    const auto value = parseNumber(run);
    if (!value)
        return std::nullopt;
    // `simplified` turns tabs and no-break spaces into plain blanks, which the last step then
    // removes. "1.2 K" gives 1.2 and "K".
    return Tokens{*value, QString(text).remove(run).simplified().remove(' ')};
}

std::optional<double> parse_number(QString text) {
    text.remove(',');
    if (const auto plain = parseNumber(text))
        return plain;
    if (const auto tokens = tokenize(text)) {
        for (const auto& [letter, factor] : number_units) {
            if (tokens->rest.startsWith(letter, Qt::CaseInsensitive))
                return std::round(tokens->number * factor);
        }
    }
    // Also reached when a number was found but the rest starts with none of the unit letters.
    logError("Failed to parse number! (input " + text + " was not tokenized)");
    return std::nullopt;
}

std::optional<double> parse_count(QString text, const QString& word, std::optional<double> fallback) {
    if (text.isEmpty())
        return fallback;
    // Removing "post" from "1,234 posts" leaves an "s" and a blank, which the next two steps take
    // away.
    if (!word.isEmpty())
        text.remove(word).remove('s').remove(' ');
    return parse_number(text);
}

std::optional<double> yt_subscriber_count(const QString& text) {
    return countInEitherLanguage(text, "subscriber", " Abonnenten");
}

std::optional<double> yt_post_count(const QString& text) {
    return parse_number(withoutNoun(text, "video"));
}

std::optional<double> yt_video_views_count(const QString& text) {
    return countInEitherLanguage(text, "view", "Aufrufe");
}

std::optional<double> yt_video_likes_count(const QString& text) {
    // The bare word, without a number, stands for 0 likes.
    return text == "Like" ? 0 : parse_number(withoutNoun(text, "like"));
}

std::optional<double> yt_video_dislikes_count(const QString& text) {
    return parse_number(withoutNoun(text, "dislike"));
}

QString withoutNoun(QString text, const QString& noun) {
    // The plural goes first: removing " video" from "12 videos" would leave "12s".
    return text.remove(' ' + noun + 's').remove(' ' + noun);
}

}  // namespace vl
