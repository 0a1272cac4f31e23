#pragma once

#include <QString>

namespace vl {

/// The logging category of `logMissingResource`, by which tests turn such a line into a failure.
inline constexpr char kResourceLog[] = "vistaloom.resource";

void logLine(const QString& line);

/// Prints the line behind "WARNING: ".
void logWarning(const QString& line);

/// Prints the line behind "ERROR: ".
void logError(const QString& line);

/// Reports a resource that the code asks for and the build did not make.
void logMissingResource(const QString& name);

}  // namespace vl
