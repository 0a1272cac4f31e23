#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace vl {

/// What a script's command works with.
struct Step {
    Driver& driver;
    /// The line after the command's own word.
    QString argument;
    std::ostream& out;

    void print(const QString& line) const;

    /// The argument as exactly that many numbers, or nothing.
    std::optional<std::vector<double>> asNumbers(int count) const;

    /// Likewise, but throws when it is not.
    std::vector<double> numbers(int count) const;
};

using Command = void (*)(const Step&);

/// Every command by its word; docs/driver.md explains them.
const std::map<QString, Command>& commands();

/// Runs a command a line; "#" begins a comment line. A failure throws a `DriveError` that names the line.
void runScript(Driver& driver, const QString& script, std::ostream& out);

}  // namespace vl
