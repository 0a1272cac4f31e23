#pragma once

#include "kit/base/view.h"

namespace vl {

/// A title bar that can tell that what it heads is being fetched anew.
class RefreshingTitle : public Group {
public:
    /// The style's alignment places the text in the bar.
    RefreshingTitle(const QString& text, const TextStyle& style, QSizeF size);

    void setText(const QString& text);

    /// While it is on, the title reads "REFRESHING" and an arrow sweeps to and fro. Turning it off leaves the
    /// text as it is.
    void activityIndicator(bool on);

private:
    void sweep();

    Rect& bar_;
    Placed<QV_Text>& text_;
    Image& arrow_;
    int dots_ = 0;
};

}  // namespace vl
