#pragma once

#include "core/setup.h"
#include "platform/http.h"

namespace vl {

/// Which browser a request claims to come from. The services answer each in a layout of its own.
enum class Agent { SearchAndWatch, ProfileAndFeed, TwitterApp };

/// The value of the "User-Agent" header.
QByteArray agentText(Agent agent);

inline constexpr int kFirstUnreadableStatus = 300;
inline constexpr int kNotFound = 404;

/// Fetches a public page as a browser would. A transport error is logged behind `source` in brackets.
Task fetchPage(Owner& owner, const QString& url, Agent agent, const QString& source, Http::Completion done);

/// An account's or a tag's name as one step of a path. Even a name of dots cannot lead elsewhere.
QString pathStep(const QString& encodedName);

/// Whether the address lies on the host that the service's pages are fetched from.
bool isOnWebHost(const QString& address, Network network);

/// The domain by which the service's links are known, wherever its pages are fetched from.
QString domainOf(Network network);

inline constexpr char kYoutubeShortHost[] = "youtu.be";

/// The address to fetch for a link to YouTube, or nothing for any other text. That is the link itself, unless
/// the settings put another web host in YouTube's place.
std::optional<QString> youtubeSource(const QString& link);

}  // namespace vl
