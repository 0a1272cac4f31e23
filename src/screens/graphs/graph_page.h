#pragma once

#include "kit/base/overlay.h"
#include "screens/common/shared_image.h"
#include "screens/graphs/plot.h"

namespace vl {

class RangePicker;

/// An arrow and a text that tell how far a value has moved. The origin is the middle of its left end.
class ChangeLine : public Group {
public:
    explicit ChangeLine(double width);

    /// With `previous`, the step from there is told too.
    void showChange(double first, double current, std::optional<double> previous = std::nullopt);

private:
    Image* arrow_ = nullptr;
    QV_Text* text_ = nullptr;
};

/// What the graph pages share: the back and share buttons, the account's name, a title, and a plot below
/// three lines of heading.
class GraphPage : public Overlay {
protected:
    struct Frame {
        QString username;
        QString nice_name;
        QString title;
        Color backgroundColor;
        /// How much narrower than the page the plot is.
        double plotInset = 0;
        /// Follows the user name in the name of the shared file.
        QString fileSuffix;
        QString shareEvent;
        Callback onClose;
    };

    GraphPage(const QString& className, Frame frame);

    /// What is added to this group is part of the shared picture.
    Group& sheet() const { return *sheet_; }
    Plot& plot() const { return *plot_; }

    /// The places of the heading: its line below the title, the picture beside both, and the line below them.
    QRectF valueBox() const;
    QRectF pictureBox() const;
    QRectF remarkBox() const;

    /// The middle of the line below the plot.
    QPointF footPoint() const;
    RangePicker& addRangePicker(std::function<void(StatRange)> onPick);

private:
    void addButtons();
    void share();

    Frame frame_;
    QRectF heading_;
    Group* sheet_ = nullptr;
    Plot* plot_ = nullptr;
    Text* brandLine_ = nullptr;
    SharedImage image_;
};

}  // namespace vl
