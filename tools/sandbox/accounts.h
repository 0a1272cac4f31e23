#pragma once

#include "core/statistics.h"
#include "sandbox/world.h"

namespace vl::sandbox {

/// Writes the world's channels as the backend's records, in the form of one edition and as they stand now.
class Accounts {
public:
    Accounts(const World& world, const Edition& edition) : world_(world), edition_(edition) {}

    const World& world() const { return world_; }
    bool isYoutube() const { return edition_.isYoutube(); }

    /// Only YouTube still knows a terminated account.
    const Channel* find(const QString& name) const;

    /// The id on YouTube, else the handle.
    QString username(const Channel& channel) const;

    /// The edition's word for a count: "subscribers" for "followers", say.
    QString wordFor(const QString& metric) const;

    /// The count that `metrics` holds under that key.
    double metric(const Channel& channel, const QString& key, qint64 time) const;

    Json post(const Video& video) const;
    Json posts(const std::vector<Video>& videos) const;

    /// The name, the picture and the counts: what a list shows.
    Json summary(const Channel& channel) const;

    /// What the backend knows beyond the account's public page.
    Json storedFields(const Channel& channel) const;

    /// The full record, but for what belongs to one user.
    Json record(const Channel& channel) const;

    /// The record of a tracked account, with its history.
    Json promotion(const Channel& channel, qint64 trackedSince) const;

private:
    bool is(Network network) const { return edition_.network == network; }
    PostFigures figuresOf(const Video& video) const;
    Json metrics(const Channel& channel, qint64 time) const;
    Json postMetrics(const Video& video) const;
    Json insight(const std::vector<Video>& videos) const;
    Json sentiments(const Channel& channel, const std::vector<Video>& videos) const;
    Json yesterday(const Channel& channel) const;
    Json deletedPosts(const Channel& channel) const;
    Json todaysChange(const Channel& channel) const;
    QStringList countedSeries() const;

    const World& world_;
    const Edition& edition_;
};

}  // namespace vl::sandbox
