/*
 * Loads headed text files into sections of split words and reads numbers out of such words. The
 * constructor gathers all files into one map, while "use" lines stay as written until at() expands
 * them. Input that does not fit ends in an Error.
 */
#include "bake/fighters/source_text.h"

#include "bake/output.h"

namespace vl::bake {

Sections::Sections(const QDir& folder, const QString& pattern) {
    for (const QString& file : filesBelow(folder, pattern)) {
        // Starts afresh with each file, so lines above its first heading cannot slip into the last
        // section of the file before.
        Section* section = nullptr;
        for (const TableLine& tableLine : tableLines(readFile(folder.filePath(file)))) {
            const QString line = tableLine.text.simplified();
            if (tableLine.heading) {
                // Names are shared by all the files, so a heading repeated in another file is
                // refused too. Map entries stay put as others are added, which keeps `section`
                // valid.
                const auto [entry, isNew] = sections_.try_emplace(*tableLine.heading);
                if (!isNew)
                    throw Error(file + ": " + line + " is defined twice");
                section = &entry->second;
            } else if (section) {
                section->push_back(line.split(' '));
            } else {
                throw Error(file + ": a heading must come before \"" + line + '"');
            }
        }
    }
}

Section Sections::at(const QString& name) const {
    const auto found = sections_.find(name);
    if (found == sections_.end())
        throw Error("there is no [" + name + ']');
    Section lines;
    for (const QStringList& line : found->second) {
        // The used section is expanded by the same call, so it may hold "use" lines of its own.
        const Section more = line.first() == "use" ? at(line.value(1)) : Section{line};
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return lines;
}

QStringList Sections::names() const {
    QStringList names;
    for (const auto& [name, section] : sections_)
        names << name;
    return names;
}

double numberIn(const QString& word) {
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    if (!isNumber)
        throw Error('"' + word + "\" is not a number");
    return number;
}

std::vector<double> numbersIn(const QString& word, size_t atLeast) {
    std::vector<double> numbers;
    // Empty pieces are kept, so "3,,4" fails on its middle.
    for (const QString& piece : word.split(','))
        numbers.push_back(numberIn(piece));
    if (numbers.size() < atLeast)
        throw Error(QString("\"%1\" needs %2 numbers").arg(word).arg(atLeast));
    return numbers;
}

}  // namespace vl::bake
