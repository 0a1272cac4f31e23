/*
 * Builds columns of labels from snapping scroll views laid side by side over a band, and fades
 * what lies above and below the middle row. No selection is stored: it is worked out from a
 * column's scroll offset. Taps, drags and calls from outside therefore all act by scrolling, and a
 * change is announced when the rounded row differs from the last one.
 */
#include "engine/widgets/picker_wheel.h"

#include "engine/display/shapes.h"
#include "engine/widgets/scroll_view.h"

namespace vl {
namespace {

constexpr double kTurnMs = 200;
constexpr double kBandRadius = 12;
constexpr double kBandAlpha = 0.1;
constexpr double kVeilAlpha = 0.45;
constexpr double kLabelInset = 10;

QPointF sideOf(Align align) {
    return align == Align::Left ? anchor::left : align == Align::Right ? anchor::right : anchor::centre;
}

}  // namespace

PickerWheel::PickerWheel(Options options) : options_(std::move(options)) {
    const double rowHeight = options_.rowHeight;
    auto& background = add<Rect>(options_.width, rowHeight * options_.visibleRows, options_.background);
    add<RoundedRect>(options_.width - 2 * kBandRadius, rowHeight, kBandRadius,
                     options_.style.color.withAlpha(kBandAlpha));

    // With a width of 600 and columns of 300, none and none, 300 is spare and the two share it as
    // 150 each.
    double spare = options_.width;
    for (const Column& column : options_.columns)
        spare -= column.width.value_or(0);
    // Zero when each column has its own width; the division below is then never reached.
    const auto sharing = std::ranges::count(options_.columns, std::optional<double>(), &Column::width);
    double left = background.left();
    for (const Column& column : options_.columns) {
        const double width = column.width ? *column.width : spare / double(sharing);
        addColumn(column, left, width);
        left += width;
    }

    // Five rows of 64 give (320 - 64) / 2 = 128, which leaves just the middle row unveiled.
    const QSizeF veil(options_.width, (background.height() - rowHeight) / 2);
    const Color outer = options_.background;
    const Color inner = outer.withAlpha(outer.a * kVeilAlpha);
    add<Rect>(veil, Gradient{outer, inner}).inside(background, anchor::top);
    add<Rect>(veil, Gradient{inner, outer}).inside(background, anchor::bottom);
}

void PickerWheel::addColumn(const Column& column, double left, double width) {
    const double rowHeight = options_.rowHeight;
    // This padding lets the first and last rows reach the middle: with five rows of 64 it is 128,
    // and the largest offset is 64 times the last index.
    const double margin = rowHeight * (options_.visibleRows - 1) / 2;
    const int number = int(wheels_.size());
    auto& wheel =
        add<ScrollView>(
            {.size = {width, rowHeight + 2 * margin}, .padding = {0, margin, 0, margin}, .snap = rowHeight})
            .leftAt(left);
    wheels_.push_back(&wheel);
    for (int index = 0; index < column.labels.size(); ++index) {
        auto& row = wheel.add<Rect>(width, rowHeight, kClear).at(width / 2, (index + 0.5) * rowHeight);
        row.onTap([=, this] { select(number, index, kTurnMs); });
        wheel.add<Text>(column.labels[index], options_.style).inside(row, sideOf(column.align), kLabelInset);
    }
    // Comes after the rows, since the offset is clamped to the content, and before the listener,
    // so that the starting row isn't announced.
    select(number, column.startIndex);
    listen(wheel.moved, [this, number, last = selectedIndex(number)]() mutable {
        if (std::exchange(last, selectedIndex(number)) != selectedIndex(number))
            changed.dispatch(number);
    });
}

int PickerWheel::selectedIndex(int column) const {
    const int last = std::max(int(options_.columns.at(column).labels.size()) - 1, 0);
    // An offset of 100 with rows of 64 is 1.56 and gives row 2. The clamp covers a bounce past an
    // edge, and a column without labels gives 0.
    return std::clamp(qRound(wheels_.at(column)->offset().y() / options_.rowHeight), 0, last);
}

void PickerWheel::select(int column, int index, double ms) {
    wheels_.at(column)->scrollTo({0, index * options_.rowHeight}, ms);
}

}  // namespace vl
