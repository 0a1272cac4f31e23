#pragma once

#include <QString>

#include "engine/base/color.h"

namespace vl {

/// Two metrics of a tracked account, to be drawn into one graph.
struct AnalysisPair {
    /// Also a translation key.
    QString title;

    /// The first metric's key in the history, the resource name of its picture, and its line's colour.
    QString name;
    QString icon;
    Color color;

    QString name2;
    QString icon2;
    Color color2;
};

}  // namespace vl
