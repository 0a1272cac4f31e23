#pragma once

#include <QStringList>

#include "core/json.h"
#include "engine/base/task.h"

namespace vl {

/// Where a module takes its debug flag from.
enum class DebugFlag {
    /// `DEBUG` of the settings.
    Settings,
    /// The module prints its debug lines always.
    On,
};

/// Prints the class name, ": " and the values apart by tabs, but only while the module's flag is set.
void debugLine(const QString& className, const QStringList& values, DebugFlag flag = DebugFlag::Settings);

/// A logger with levels, which prints only one in every `interval` lines. Errors always print.
class Logger {
public:
    enum class Level { Errors, Warnings, Info };

    explicit Logger(QString className = "logger", int interval = 1)
        : className_(std::move(className)), interval_(interval) {}

    void info(const QStringList& values);
    void warning(const QStringList& values);
    void error(const QStringList& values);

    Level lvl = Level::Info;

private:
    void log(const QString& level, const QStringList& values, bool force);

    QString className_;
    int interval_;
    int count_ = 0;
};

/// Prints a value with all that is nested in it. A table that comes up again is printed as "*".
void print_table(const Json& value);

/// Runs the operation and prints, as debug lines, how long it took.
void profile_func(const Callback& operation);

/// Prints, for pasting into a new module, the members that those variables stand for and the lines that read
/// them from JSON options. Each name begins with a prefix of two characters, which its option lacks.
void print_options(const QStringList& names);

}  // namespace vl
