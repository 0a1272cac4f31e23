#pragma once

#include <QString>

#include <optional>

namespace vl {

/// Unix seconds of a time such as "2020-05-01T14:30:00+00:00". A zone of any other form counts as UTC.
std::optional<double> universalTimeParse(const QString& text);

/// Unix seconds of the midnight at which a date such as "2020-05-01" begins, in local standard time.
std::optional<double> YTTimeParse(const QString& text);

struct Tokens {
    double number = 0;
    /// Without the number and without blanks.
    QString rest;
};

/// Splits a text into its first number and the rest.
std::optional<Tokens> tokenize(const QString& text);

/// Reads a count such as "1,234" or "1.2K". One that cannot be read is logged.
std::optional<double> parse_number(QString text);

/// Reads a count that is followed by `word` or its plural. An empty text gives `fallback`.
std::optional<double> parse_count(QString text, const QString& word, std::optional<double> fallback);

// The counts as YouTube's pages word them.
std::optional<double> yt_subscriber_count(const QString& text);
std::optional<double> yt_post_count(const QString& text);
std::optional<double> yt_video_views_count(const QString& text);
std::optional<double> yt_video_likes_count(const QString& text);
std::optional<double> yt_video_dislikes_count(const QString& text);

/// The text without a blank and `noun` in the plural or the singular.
QString withoutNoun(QString text, const QString& noun);

}  // namespace vl
