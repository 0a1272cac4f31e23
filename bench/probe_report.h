#pragma once

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace vl {

/// Prints this process's peak memory in kilobytes and ends it at once, so that no tear-down is timed.
[[noreturn]] inline void reportAndExit() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QList<QByteArray> words = status.readAll().simplified().split(' ');
    std::puts(words.value(words.indexOf("VmHWM:") + 1).constData());
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace vl
