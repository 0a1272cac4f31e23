#pragma once

#include <QString>

#include <optional>

#include "engine/base/owner.h"

namespace vl {

/// Reads an account's follower count from its public page. A failure gives nothing.
Task readLiveCount(Owner& owner, const QString& username, std::function<void(std::optional<double>)> done);

/// The number that the first match of a text pattern, in the notation of `regularExpressionOf`, captures,
/// commas aside.
std::optional<double> numberMatching(const QString& pattern, const QString& text);

}  // namespace vl
