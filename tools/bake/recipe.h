#pragma once

#include <QDir>
#include <QMap>
#include <QStringList>

namespace vl::bake {

/// One line of a recipe table: words, then options written as key=value. Quotes keep blanks together.
struct Recipe {
    QStringList words;
    QMap<QString, QString> options;
    /// The indented lines that follow this one.
    std::vector<Recipe> parts;
    /// The line and its parts as they were written.
    QByteArray text;

    double number(const QString& key, double fallback) const;

    /// An option that lists numbers with commas between them; empty when the option is absent.
    QList<double> numbers(const QString& key) const;

    /// The second word, read as WIDTHxHEIGHT.
    QSize size() const;
};

/// Reads a table. "#" starts a comment line, and a "[folder/]" line prefixes the first word of the recipes
/// that follow it.
std::vector<Recipe> parseRecipes(const QByteArray& table);

/// The recipes of every ".txt" table below `folder`.
std::vector<Recipe> readRecipes(const QDir& folder);

/// The value at `progress` (0 to 1) of a line through evenly spaced `keys`, of which there is at least one.
double tween(const QList<double>& keys, double progress);

}  // namespace vl::bake
