#pragma once

#include "data/records/account_record.h"

namespace vl {

/// The record of a channel about which nothing is known yet.
AccountRecord blankChannel(const QString& channelId);

struct ChannelPage {
    /// Where the channel's videos are listed. Missing, terminated, age-restricted and topic channels have
    /// none.
    std::optional<QString> feedAddress;
};

/// Fills the record from the channel's about page. Gives nothing when the page cannot be read.
std::optional<ChannelPage> readChannelPage(const AccountRecord& channel, const QByteArray& page);

/// Adds the feed's videos to the record, with their tags and statistics. False when the feed cannot be read.
bool readVideoFeed(const AccountRecord& channel, const QByteArray& feed);

}  // namespace vl
