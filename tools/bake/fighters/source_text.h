#pragma once

#include <QDir>
#include <QStringList>

#include <map>
#include <vector>

namespace vl::bake {

/// The lines, split into words, that follow one "[name]" heading.
using Section = std::vector<QStringList>;

/// The sections of a set of text files, by name. Lines that start with '#' are comments.
class Sections {
public:
    Sections(const QDir& folder, const QString& pattern);

    /// The section's lines, with each "use NAME" replaced by the lines of that section.
    Section at(const QString& name) const;
    QStringList names() const;

private:
    std::map<QString, Section> sections_;
};

double numberIn(const QString& word);

/// The numbers of a word such as "12,-4.5"; there must be at least `atLeast`.
std::vector<double> numbersIn(const QString& word, size_t atLeast);

}  // namespace vl::bake
