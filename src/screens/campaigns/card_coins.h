#pragma once

#include "kit/base/view.h"

namespace vl {

/// The user's balance between a coin and the word "COINS". It follows every answer of the backend.
class card_coins : public View {
public:
    struct Options {
        double width = 260;
        double height = 100;
    };

    explicit card_coins(Options options);

    void setText(const QString& balance);

private:
    void shakeCoin();

    Placed<QV_Text>* label_ = nullptr;
    Placed<QV_Text>* balance_ = nullptr;
    /// Is laid out, while the coin within it shakes.
    Group* coinPlace_ = nullptr;
};

}  // namespace vl
