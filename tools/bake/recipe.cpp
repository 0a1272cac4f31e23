/*
 * Parses recipe tables into words, options and nested parts, and reads typed values from them on
 * demand. parseRecipes attaches indented lines to the recipe above, whose `text` grows with them
 * so that it reflects its parts too. Numbers and sizes are checked when asked for, not while
 * parsing.
 */
#include "bake/recipe.h"

#include <QProcess>

#include <cmath>

#include "bake/output.h"

namespace vl::bake {
namespace {

Recipe parseLine(const QString& line) {
    Recipe recipe{.text = line.toUtf8() + '\n'};
    for (const QString& word : QProcess::splitCommand(line)) {
        // Only the first "=" divides: "a=b=c" is the option "a" with the value "b=c".
        if (word.contains('='))
            recipe.options.insert(word.section('=', 0, 0), word.section('=', 1));
        else
            recipe.words << word;
    }
    if (recipe.words.isEmpty())
        throw Error("a name is missing in: " + line);
    return recipe;
}

}  // namespace

double Recipe::number(const QString& key, double fallback) const {
    // The fallback stands in for an absent option; a malformed one still throws.
    return numbers(key).value(0, fallback);
}

QList<double> Recipe::numbers(const QString& key) const {
    QList<double> values;
    for (const QString& item : options.value(key).split(',', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        values << item.toDouble(&isNumber);
        if (!isNumber)
            throw Error(key + ": \"" + item + "\" is not a number");
    }
    return values;
}

QSize Recipe::size() const {
    const QSize size(words.value(1).section('x', 0, 0).toInt(), words.value(1).section('x', 1).toInt());
    // Unreadable numbers become 0, so they end here together with zero and negative sizes.
    if (size.isEmpty())
        throw Error(words.first() + ": WIDTHxHEIGHT must follow the name");
    return size;
}

std::vector<Recipe> parseRecipes(const QByteArray& table) {
    std::vector<Recipe> recipes;
    QString folder;
    for (const TableLine& line : tableLines(table)) {
        if (line.heading) {
            folder = *line.heading;
        } else if (line.isIndented && !recipes.empty()) {
            recipes.back().parts.push_back(parseLine(line.text));
            recipes.back().text += recipes.back().parts.back().text;
        } else {
            recipes.push_back(parseLine(line.text));
            // The folder joins the name but not `text`, which was filled before.
            recipes.back().words.first().prepend(folder);
        }
    }
    return recipes;
}

std::vector<Recipe> readRecipes(const QDir& folder) {
    std::vector<Recipe> recipes;
    for (const QString& table : filesBelow(folder, "*.txt"))
        std::ranges::move(parseRecipes(readFile(folder.filePath(table))), std::back_inserter(recipes));
    return recipes;
}

double tween(const QList<double>& keys, double progress) {
    // With the keys 0, 10, 20 a progress of 0.75 gives position 1.5, halfway from 10 to 20, so 15.
    // At progress 1 there is no next key, and the last one serves for both ends.
    const double position = std::clamp(progress, 0.0, 1.0) * double(keys.size() - 1);
    const auto before = qsizetype(position);
    return std::lerp(keys[before], keys.value(before + 1, keys.last()), position - double(before));
}

}  // namespace vl::bake
