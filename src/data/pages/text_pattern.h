#pragma once

#include <QString>

#include <optional>

namespace vl {

/// A text pattern in the backend's notation, written as a regular expression; nothing for a malformed
/// pattern.
///
/// The notation is not that of regular expressions: "%" escapes and starts the classes such as "%d", "-"
/// repeats as seldom as it can, and braces and "|" stand for themselves.
std::optional<QString> regularExpressionOf(const QString& pattern);

}  // namespace vl
