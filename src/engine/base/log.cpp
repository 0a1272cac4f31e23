/*
 * Sends lines to Qt's message log by severity, with `noquote` keeping texts free of added quotes
 * and escapes. Missing resources use their own category, so they can be told apart.
 */
#include "engine/base/log.h"

#include <QLoggingCategory>

namespace vl {
namespace {

Q_LOGGING_CATEGORY(resourceLog, kResourceLog)

}  // namespace

void logLine(const QString& line) {
    qInfo().noquote() << line;
}

void logWarning(const QString& line) {
    qWarning().noquote() << "WARNING:" << line;
}

void logError(const QString& line) {
    qCritical().noquote() << "ERROR:" << line;
}

void logMissingResource(const QString& name) {
    qCCritical(resourceLog).noquote() << "ERROR: missing resource" << name;
}

}  // namespace vl
