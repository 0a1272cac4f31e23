/*
 * Runs a text script against the driver, one command a line, and gives commands the means to read
 * their arguments and print. The first failing line ends the script.
 */
#include "drive/script.h"

#include <ostream>

#include "core/number_text.h"

namespace vl {

void Step::print(const QString& line) const {
    // `std::endl` flushes, so the output so far is out before a later command fails.
    out << line.toStdString() << std::endl;
}

std::optional<std::vector<double>> Step::asNumbers(int count) const {
    std::vector<double> values;
    for (const QString& word : argument.split(' ', Qt::SkipEmptyParts)) {
        const auto value = parseNumber(word);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    // Too many numbers are refused just as too few are.
    return std::ssize(values) == count ? std::optional(values) : std::nullopt;
}

std::vector<double> Step::numbers(int count) const {
    if (auto values = asNumbers(count))
        return *values;
    throw DriveError(QString("this command takes %1 number(s)").arg(count));
}

void runScript(Driver& driver, const QString& script, std::ostream& out) {
    int number = 0;
    for (const QString& rawLine : script.split('\n')) {
        // Blank and comment lines count too, so the number in an error matches the script's text.
        ++number;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        try {
            const auto command = commands().find(line.section(' ', 0, 0));
            if (command == commands().end())
                throw DriveError("there is no such command");
            // Trimmed again, since extra spaces after the command's word would stay in the
            // argument.
            command->second({driver, line.section(' ', 1).trimmed(), out});
        } catch (const std::runtime_error& error) {
            throw DriveError(QString("line %1: %2\n%3").arg(QString::number(number), line, error.what()));
        }
    }
}

}  // namespace vl
