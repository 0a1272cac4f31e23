/*
 * Small helpers for the fight: debug output, hit tests, text handling and random offsets. The
 * random ones draw from `fightRng()` unless the caller passes another generator where the function
 * takes one, and the order of their draws decides what a given seed produces.
 */
#include "fight/kit/utils.h"

#include "core/numbers.h"
#include "engine/base/log.h"
#include "engine/display/node.h"
#include "fight/kit/globals.h"

namespace vl::fight {

void class_print(const QString& className, bool class_DEBUG, const QStringList& values) {
    if (!class_DEBUG)
        return;
    QString line = className + ": ";
    for (const QString& value : values)
        line += value + '\t';
    logLine(line);
}

bool hasCollided(const QRectF& a, const QRectF& b, ForcedAxes forced) {
    // Edges count as a hit: boxes from 0 to 10 and from 10 to 20 touch. A forced axis skips its
    // own comparison only.
    return (forced.isXCollided || (a.left() <= b.right() && b.left() <= a.right())) &&
           (forced.isYCollided || (a.top() <= b.bottom() && b.top() <= a.bottom()));
}

bool hasCollided(const Node* a, const Node* b, ForcedAxes forced) {
    // This comes before the forced axes are looked at, so forcing both still gives no hit for a
    // missing or ended node.
    if (!a || !b || a->hasEnded() || b->hasEnded())
        return false;
    return hasCollided(a->contentBounds(), b->contentBounds(), forced);
}

QString DotNumber(double number) {
    return pretty_comma(number);
}

QStringList split(const QString& text, const QString& separator) {
    QStringList pieces = text.split(separator);
    // At most one empty piece goes from each end: ",a,,b," gives "a", "", "b". A text of one empty
    // piece leaves the list empty here, hence the check before `first()`.
    if (pieces.last().isEmpty())
        pieces.removeLast();
    if (!pieces.isEmpty() && pieces.first().isEmpty())
        pieces.removeFirst();
    return pieces;
}

QString getFakeAlias() {
    static const std::vector<const char*> kWords[] = {
        {"The", "A", "Big", "Lil", "Fun", "x_x", "Da", "Little", "Small", "Ug", "Hey", "Mo"},
        {"Giant", "Oak", "$_$", "Moon", "killer", "Super", "Pear", "Apple", "Pine", "Surly", "Sad", "Wall"},
        {"Tree", "Man", "Woman", "Boy", "Chief", "Cheese", "Juice", "Miser", "Slappy", "Weed", "City"},
        {"1st", "2nd", "3rd", "I", "II", "III", "IV", "", "", "", ""},
    };
    QString alias;
    // One word from each list, in order and without spaces, as in "BigMoonBoyII".
    for (const auto& words : kWords)
        alias += fightRng().pick(words);
    return alias;
}

int randomSign(Random& random) {
    return random.chance(0.5) ? -1 : 1;
}

int eitherWay(int low, int high, Random& random) {
    const int amount = random.between(low, high);
    // With 3 and 5 the result lies in -5 to -3 or 3 to 5, never between the two ranges.
    return amount * randomSign(random);
}

QPointF scatter(int low, int high) {
    // Braces fix the order of evaluation, so x is always drawn before y.
    return {double(eitherWay(low, high)), double(eitherWay(low, high))};
}

}  // namespace vl::fight
