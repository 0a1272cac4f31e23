#pragma once

#include <QSizeF>
#include <QString>

namespace vl {

/// How one of an account's metrics is called and pictured in this edition. Pictures are resource names.
struct MetricLook {
    /// As a choice in a list, and as the heading of its graph.
    QString name;
    QString title;
    /// The coloured picture beside the heading; empty for an unknown metric.
    QString image;
    /// The small white sign, for tinting.
    QString glyph;
    QSizeF glyphSize;
};

MetricLook lookOfMetric(const QString& key);

}  // namespace vl
