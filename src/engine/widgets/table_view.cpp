/*
 * Shows a long list while keeping nodes only for the rows in view. Row tops are summed once in
 * reload; after that, each change of offset drops the rows that left and renders those that came
 * in. The scroll events also tell taps from drags: a touch lights a row, and lifting the finger
 * near where it began reports the tap.
 */
#include "engine/widgets/table_view.h"

#include <QLineF>

#include "engine/display/input.h"
#include "engine/display/shapes.h"

namespace vl {

TableView::TableView(Options options)
    : ScrollView({.size = options.size, .background = options.background, .padding = options.padding}),
      table_(std::move(options)) {
    listen(moved, [this] { showRowsInView(); });
    listen(scrolled, [this](const ScrollEvent& event) { followFinger(event); });
    reload();
}

void TableView::reload(int rowCount) {
    for (const auto& [index, row] : std::exchange(rows_, {}))
        row.clean();
    // Forgotten here, so that a finger lifted after a reload doesn't report a row of the old
    // table.
    pressedRow_.reset();
    highlight_.clean();
    table_.rowCount = std::max(rowCount, 0);
    // Holds one entry more than there are rows, the last being the table's bottom: heights of 40,
    // 60 and 50 give 0, 40, 100, 150.
    rowTops_.assign(1, 0);
    for (int index = 0; index < table_.rowCount; ++index)
        rowTops_.push_back(rowTops_.back() +
                           (table_.heightOfRow ? table_.heightOfRow(index) : table_.rowHeight));
    setScrollHeight(rowTops_.back());
    // Called directly, because an offset that didn't change sends no `moved`.
    showRowsInView();
}

Group* TableView::row(int index) const {
    const auto found = rows_.find(index);
    return found == rows_.end() ? nullptr : found->second.get();
}

void TableView::scrollToRow(int index, double ms) {
    scrollTo({0, topOfRow(std::clamp(index, 0, rowCount()))}, ms);
}

/// -1 above the first row, `rowCount` below the last.
int TableView::rowAt(double y) const {
    // With tops of 0, 40, 100 and 150, a y of 40 gives row 1: a shared edge belongs to the lower
    // row.
    return int(std::ranges::upper_bound(rowTops_, y) - rowTops_.begin()) - 1;
}

void TableView::showRowsInView() {
    // The scrolled range starts with the padding, while row tops are counted from the content's
    // origin.
    const double top = offset().y() - table_.padding.top();
    const int first = std::max(rowAt(top), 0);
    const int last = std::min(rowAt(top + height()), rowCount() - 1);
    std::erase_if(rows_, [&](const auto& entry) {
        const bool isOutOfView = entry.first < first || entry.first > last;
        if (isOutOfView)
            entry.second.clean();
        return isOutOfView;
    });
    for (int index = first; index <= last && !hasEnded(); ++index) {
        if (rows_.contains(index))
            continue;
        Group& row = content().add<Group>().at(0, topOfRow(index));
        // Stored before the callback, so that row(index) already finds it there.
        rows_[index] = row;
        call(table_.onRowRender, row, index);
    }
}

void TableView::followFinger(const ScrollEvent& event) {
    const Touch& touch = event.touch;
    const bool isResting = QLineF(touch.start, touch.position).length() <= Input::kTapSlop;
    if (event.kind == ScrollEvent::Kind::Began && touch.phase == Phase::Began && table_.onRowTap) {
        const int index = rowAt(content().contentToLocal(touch.position).y());
        if (index < 0 || index >= rowCount())
            return;
        pressedRow_ = index;
        highlight_.clean();
        highlight_ = content()
                         .add<Rect>(width(), topOfRow(index + 1) - topOfRow(index), table_.pressedColor)
                         .leftAt(0)
                         .topAt(topOfRow(index));
        highlight_->toBack();
    } else if (event.kind == ScrollEvent::Kind::Ended ||
               (event.kind == ScrollEvent::Kind::Moved && !isResting)) {
        highlight_.clean();
        // Moving away forgets the row for good, so coming back before lifting reports no tap.
        const auto index = std::exchange(pressedRow_, std::nullopt);
        if (index && touch.phase == Phase::Ended && isResting)
            call(table_.onRowTap, *index);
    }
}

}  // namespace vl
