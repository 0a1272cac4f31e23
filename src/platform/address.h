#pragma once

#include <QString>

namespace vl {

/// An http or https address with a host: the only kind that the app fetches.
bool isWebAddress(const QString& address);

/// A web, mail or store address: the only kinds that the app hands to another program.
bool isOpenableAddress(const QString& address);

/// An https address, or an http one on this machine: fit to carry signed requests.
bool isPrivateChannel(const QString& address);

}  // namespace vl
