#pragma once

#include "kit/base/view.h"
#include "kit/texts/QV_Label.h"

namespace vl {

/// A caption with a box to its left. A tap on either toggles the check mark, and then calls back.
class QV_CheckBox : public View {
public:
    using Options = QV_Label::Options;

    explicit QV_CheckBox(Options options);

    bool isChecked() const { return mark_->isVisible(); }

    /// Calls nothing.
    void checkBox(bool turnOn);

private:
    void toggleByTouch();

    Callback callBack_;
    Group* mark_ = nullptr;
    Node* shortStroke_ = nullptr;
    Node* longStroke_ = nullptr;
};

}  // namespace vl
