#pragma once

#include <QPointF>
#include <QSizeF>

#include <span>

#include "data/records/stat_series.h"

namespace vl {

/// A point of a history as it stands on a plot.
struct PlotSample {
    /// From the plot's top left corner.
    QPointF position;
    /// The point's time, moved by whole minutes so that the history ends now.
    double shownTime = 0;
    double value = 0;
};

/// Spreads a history, which is newest first, over the whole of a plot. The samples are oldest first.
std::vector<PlotSample> plotSamples(std::span<const StatPoint> points, QSizeF plot, double now);

/// The position in a list that is not empty of the sample nearest to `x`; the older of two as near.
size_t nearestSample(std::span<const PlotSample> samples, double x);

}  // namespace vl
