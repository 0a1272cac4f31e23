#pragma once

#include "kit/base/view.h"

namespace vl {

/// A chip: a pill as wide as its title. It reports taps and never changes its own selection.
class card_collectionItem : public View {
public:
    struct Options {
        QString title;
        double height = 50;
        bool isSelected = false;
        /// Whoever makes the chip captures here what it stands for.
        Callback callBack;
    };

    explicit card_collectionItem(Options options);

    /// Reports as a tap does, without the pulse.
    void callBack() const { call(options_.callBack); }

    void select() { setSelected(true); }
    void unSelect() { setSelected(false); }
    bool isSelected() const { return options_.isSelected; }

private:
    void setSelected(bool isSelected);

    Options options_;
    Rect* pill_ = nullptr;
    Text* caption_ = nullptr;
};

/// Swells a node by a tenth and snaps it back, to acknowledge a tap.
void pulse(Node& node);

}  // namespace vl
