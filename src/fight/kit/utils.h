#pragma once

#include <QRectF>
#include <QStringList>

#include "fight/kit/globals.h"

namespace vl {
class Node;
}

namespace vl::fight {

/// Prints the class name and the values, when that class has its debug flag set.
void class_print(const QString& className, bool class_DEBUG, const QStringList& values);

/// The axes on which a hit test takes the overlap for granted.
struct ForcedAxes {
    bool isXCollided = false;
    bool isYCollided = false;
};

/// Whether two boxes overlap or touch.
bool hasCollided(const QRectF& a, const QRectF& b, ForcedAxes forced = {});

/// The same for the content bounds of two nodes. A missing or cleaned node touches nothing.
bool hasCollided(const Node* a, const Node* b, ForcedAxes forced = {});

/// With commas between the groups of three digits of the whole part.
QString DotNumber(double number);

/// The pieces between the separators. Only those between two separators may be empty.
QStringList split(const QString& text, const QString& separator);

/// A random joke name.
QString getFakeAlias();

/// 1 or -1, at equal chance.
int randomSign(Random& random = fightRng());

/// A whole number from `low` to `high`, drawn before its sign, which is minus at a chance of one in two.
int eitherWay(int low, int high, Random& random = fightRng());

/// An offset with such a number on each axis.
QPointF scatter(int low, int high);

}  // namespace vl::fight
