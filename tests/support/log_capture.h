#pragma once

#include <QStringList>

#include "engine/base/current.h"

namespace vl {

/// Collects what is logged while it lives. Without one, a test that asks for a missing resource fails.
class LogCapture : public Current<LogCapture> {
public:
    /// Routes the log through the tests: it is printed only when a test fails or VISTALOOM_LOG is set.
    static void install();

    bool contains(const QString& part) const { return lines.join('\n').contains(part); }

    QStringList lines;
};

}  // namespace vl
