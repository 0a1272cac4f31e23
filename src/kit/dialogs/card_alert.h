#pragma once

#include "core/alerts.h"
#include "kit/base/overlay.h"

namespace vl {

/// The view behind `alert`: a heading, a message and a stack of buttons on a panel in the scheme's colours.
class card_alert : public Overlay {
public:
    using Options = AlertCard;

    explicit card_alert(Options options);

private:
    Node& addPanel(QSizeF size);
    void addButton(int index, const Node& panel);

    Options options_;
};

}  // namespace vl
