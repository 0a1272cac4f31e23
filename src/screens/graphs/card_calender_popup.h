#pragma once

#include "core/metrics.h"
#include "kit/base/view.h"

namespace vl {

/// One month's totals, gains and losses over a darkened screen. A tap anywhere closes it.
class card_calender_popup : public View {
public:
    struct Entry {
        /// The metric's label.
        QString _type;
        /// The month's change and its closing total, as far as they are known.
        std::optional<double> _val;
        std::optional<double> _lastval;
    };

    struct Options {
        QString title = "Month";
        Entry val1{"Views"};
        Entry val2{"Views"};
        /// The month's posts.
        std::optional<Entry> val3;
        QString lastMonth = "Last";
        double width = metrics().ScreenWidth - 100;
        double height = metrics().ScreenWidth - 100;
    };

    explicit card_calender_popup(const Options& options);

    void hide() { clean(); }

private:
    struct Figure {
        QString text;
        QString caption;
        Color color;
        double size;
    };

    void addMetricRow(const Entry& entry, const QString& lastMonth, const QRectF& row);
    void addPostsRow(const Entry& entry, const QRectF& row);
    void addTotal(const QString& label, double total, const QRectF& row);
    void addFigure(const Figure& figure, const QRectF& cell);
};

}  // namespace vl
