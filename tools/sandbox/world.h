#pragma once

#include <deque>
#include <functional>

#include "sandbox/channel.h"

namespace vl::sandbox {

/// The invented channels, the time, and the addresses under which the sandbox serves them.
class World {
public:
    struct Options {
        quint64 seed = 1;

        /// When the sample channels have their nominal figures, in unix seconds.
        qint64 made = 0;

        /// Unix seconds.
        std::function<qint64()> now;

        /// The server's address, without a closing "/".
        QString address;
    };

    struct Upload {
        const Channel* channel;
        Video video;
    };

    explicit World(Options options);

    qint64 now() const { return options_.now(); }
    qint64 made() const { return options_.made; }
    const QString& address() const { return options_.address; }
    const std::deque<Channel>& channels() const { return channels_; }

    /// The figures of `spec` hold now. It takes the place of a channel with the same handle.
    const Channel& add(ChannelSpec spec);

    /// By id, by handle with or without "@", or by title, whatever the letter case.
    const Channel* find(const QString& name) const;

    /// The channels that mention every word of the term: matches in the name first, then the most followed.
    std::vector<const Channel*> search(const QString& term) const;

    std::optional<Upload> findVideo(const QString& id) const;

    QString avatarAddress(const Channel& channel) const;
    QString thumbnailAddress(const Video& video) const;
    QString watchAddress(const Video& video) const;

private:
    Options options_;
    std::deque<Channel> channels_;
};

}  // namespace vl::sandbox
