#pragma once

#include "kit/base/card.h"

namespace vl {

/// A picture that rises into view and invites a tap, to set up a custom alert.
class card_customalert_popup : public Card {
public:
    struct Options {
        Callback callBack;
    };

    explicit card_customalert_popup(Options options);

    void show() override;

    /// Whether it has finished rising. It takes taps before that too.
    bool ready() const { return ready_; }

private:
    void createContent() override;

    Options options_;
    bool ready_ = false;
};

}  // namespace vl
