#pragma once

#include "engine/widgets/scroll_view.h"

namespace vl {

/// A list that builds only the rows in view. Rows are counted from 0.
class TableView : public ScrollView {
public:
    struct Options {
        QSizeF size;
        int rowCount = 0;
        double rowHeight = 80;
        /// In place of `rowHeight`, for rows that differ.
        std::function<double(int index)> heightOfRow;
        Color background = kClear;
        QMarginsF padding;
        /// Lies under a row while a finger rests on it.
        Color pressedColor = Color::grey(0.5).withAlpha(0.2);
        /// Fills a row, whose origin is its top left corner. The row is cleaned when it leaves the view, with
        /// all that was started on it.
        std::function<void(Group& row, int index)> onRowRender;
        std::function<void(int index)> onRowTap;
    };

    explicit TableView(Options options);

    int rowCount() const { return table_.rowCount; }

    /// Builds the rows in view anew.
    void reload() { reload(rowCount()); }
    void reload(int rowCount);

    /// Null while the row is out of view.
    Group* row(int index) const;
    void scrollToRow(int index, double ms = 0);

private:
    double topOfRow(int index) const { return rowTops_[index]; }
    int rowAt(double y) const;
    void showRowsInView();
    void followFinger(const ScrollEvent& event);

    Options table_;
    std::vector<double> rowTops_;  // One more than there are rows.
    std::map<int, Weak<Group>> rows_;
    std::optional<int> pressedRow_;
    Weak<Node> highlight_;
};

}  // namespace vl
