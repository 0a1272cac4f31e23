/*
 * Builds a monthly summary as a panel on a dark veil, complete once the constructor returns. Below
 * the heading, the panel is divided evenly into two rows, or three when val3 is given. The first
 * two rows compare a total with its change over the month, and the third gives a plain count. All
 * their figures end in addFigure(), which sets a value above its caption in a cell from cellOf().
 */
#include "screens/graphs/card_calender_popup.h"

#include "core/setup.h"
#include "screens/graphs/month_box.h"

namespace vl {
namespace {

constexpr double kRadius = 20;
constexpr double kPadding = 30;
constexpr double kHeadHeight = 135;
constexpr double kTotalSize = 44;
constexpr double kChangeSize = 30;
constexpr double kCaptionSize = 18;

/// The columns of the total, the change and the percentage begin and end at these shares of a row.
constexpr std::array kColumnEdges{0.0, 0.38, 0.67, 1.0};

// `last` is included, so a cell may span columns: in a row 600 wide that starts at 0, columns 1 to
// 2 run from 228 to 600. Neither index may exceed 2.
QRectF cellOf(const QRectF& row, int first, int last) {
    return {QPointF(row.left() + kColumnEdges.at(first) * row.width(), row.top()),
            QPointF(row.left() + kColumnEdges.at(last + 1) * row.width(), row.bottom())};
}

}  // namespace

card_calender_popup::card_calender_popup(const Options& options) : View("card_calender_") {
    auto& veil = add<Rect>(metrics().screenSize(), kBlack.withAlpha(0.8));
    // Claims the touches on the veil, to keep them from what lies beneath.
    veil.onTouch([](const Touch&) { return true; });
    veil.onTap([this] { hide(); });

    auto& panel = add<RoundedRect>(options.width, options.height, kRadius, setup().COLOR_SECONDARY);
    // A panel of 600 by 495 leaves 540 by 345 for the rows: three of 115 or two of 172.5.
    const QRectF inner = panel.bounds().adjusted(kPadding, kHeadHeight, -kPadding, -kPadding / 2);
    auto& title = addText(options.title, titleFont(40).in(setup().COLOR_ACCENT), oneLine(inner.width()))
                      .inside(panel, anchor::top, kPadding - 5);
    addText("Account month over month", regular(22).in(setup().COLOR_SUBTEXT)).below(title, 6);

    const int rows = options.val3 ? 3 : 2;
    // Keeps its own index, so each call gives the next row down and draws the line on its top
    // edge. The order of the calls is the order of the rows, and there must be no more of them
    // than `rows`.
    auto nextRow = [&, index = 0]() mutable {
        const double height = inner.height() / rows;
        const QRectF row(inner.left(), inner.top() + index++ * height, inner.width(), height);
        add<Rect>(row.width(), 1.5, hairlineColor()).inside(row, anchor::top);
        return row;
    };
    addMetricRow(options.val1, options.lastMonth, nextRow());
    addMetricRow(options.val2, options.lastMonth, nextRow());
    if (options.val3)
        addPostsRow(*options.val3, nextRow());
}

// Here _lastval is the total and _val the change. A missing change counts as 0 for the colour and
// the percentage, and 0 is captioned as a gain; the change's own text still gets the optional, so
// it can tell the two apart.
void card_calender_popup::addMetricRow(const Entry& entry, const QString& lastMonth, const QRectF& row) {
    const double change = entry._val.value_or(0);
    const Color color = monthlyChangeColor(change);
    addTotal(entry._type, entry._lastval.value_or(0), row);
    addFigure({monthlyChangeText(entry._val), change < 0 ? "LOSS" : "GAIN", color, kChangeSize},
              cellOf(row, 1, 1));
    addFigure({monthlyPercentText(change, entry._lastval).value_or(kNoFigure), "from " + lastMonth, color,
               kChangeSize},
              cellOf(row, 2, 2));
}

// Unlike in a metric row, the total is _val, and the caption takes both columns that would hold
// the comparison.
void card_calender_popup::addPostsRow(const Entry& entry, const QRectF& row) {
    addTotal(entry._type, entry._val.value_or(0), row);
    addText("Posted this month", regular(24).in(setup().COLOR_SUBTEXT)).inside(cellOf(row, 1, 2));
}

void card_calender_popup::addTotal(const QString& label, double total, const QRectF& row) {
    addFigure({monthlyCountText(total), label.toUpper(), setup().COLOR_ACCENT, kTotalSize},
              cellOf(row, 0, 0));
}

// The value sits 12 above the cell's middle and the caption 28 below it. Both must fit in the cell
// less 10, so that texts in neighbouring columns do not touch.
void card_calender_popup::addFigure(const Figure& figure, const QRectF& cell) {
    const Fit room = oneLine(cell.width() - 10);
    addText(figure.text, bold(figure.size).in(figure.color), room).inside(cell).shifted(0, -12);
    addText(figure.caption, regular(kCaptionSize).in(setup().COLOR_SUBTEXT), room)
        .inside(cell)
        .shifted(0, 28);
}

}  // namespace vl
