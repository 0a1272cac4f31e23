#pragma once

#include <QStringList>

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace vl {

class ScrollView;

/// Columns of labels that turn under a band in the middle. Columns and labels are counted from 0.
class PickerWheel : public Group {
public:
    struct Column {
        QStringList labels;
        int startIndex = 0;
        /// Columns without a width share what the others leave.
        std::optional<double> width;
        Align align = Align::Center;
    };

    struct Options {
        double width = 600;
        double rowHeight = 64;
        int visibleRows = 5;
        std::vector<Column> columns;
        TextStyle style{.size = 30, .color = kBlack};
        Color background = kWhite;
    };

    explicit PickerWheel(Options options);

    int selectedIndex(int column) const;
    void select(int column, int index, double ms = 0);

    /// A column's selection changed.
    Signal<int> changed;

private:
    void addColumn(const Column& column, double left, double width);

    Options options_;
    std::vector<ScrollView*> wheels_;
};

}  // namespace vl
