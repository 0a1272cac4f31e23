#pragma once

#include <QString>

#include <optional>

#include "engine/base/owner.h"

namespace vl {

/// Reads an account's follower count from its public page. A failure gives nothing.
Task readLiveCount(Owner& owner, const QString& username, std::function<void(std::optional<double>)> done);

/// The number that the first match of a text pattern captures, commas aside.
///
/// The pattern is in the backend's notation, which is not that of regular expressions: "%" escapes and starts
/// the classes such as "%d", "-" repeats as seldom as it can, and braces and "|" stand for themselves.
std::optional<double> numberMatching(const QString& pattern, const QString& text);

}  // namespace vl
