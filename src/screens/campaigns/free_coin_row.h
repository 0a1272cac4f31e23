#pragma once

#include "kit/base/view.h"

namespace vl {

/// One way to earn coins. Once they are earned, a button that collects them covers it.
class FreeCoinRow : public View {
public:
    struct Options {
        double width = 0;
        QString title;
        QString subtitle;
        /// A file of the icon pack.
        QString icon;
    };

    static constexpr double kHeight = 80;

    explicit FreeCoinRow(const Options& options);

    void setTitle(const QString& title) { title_->setText(title); }
    void setSubtitle(const QString& subtitle);

    /// Lays the collect button over the row, until it is tapped.
    void canCollect();

    Callback onChoose;
    Callback onCollect;
    /// For a gift that is granted only once.
    bool vanishesWhenCollected = false;

private:
    QSizeF size_;
    Text* title_ = nullptr;
    Text* subtitle_ = nullptr;
    Group* offer_ = nullptr;
    Weak<Node> collectButton_;
};

}  // namespace vl
