#pragma once

#include "kit/base/view.h"

namespace vl {

/// The slider over an offer's sizes, with the price of the chosen one on its right.
class TierSlider : public View {
public:
    struct Options {
        double width = 0;
        /// Hears every move of the knob, whoever moved it.
        Callback onChange;
    };

    static constexpr double kHeight = 90;

    explicit TierSlider(Options options);

    /// From 0 at the track's left end to 1 at its right.
    double value() const { return value_; }
    void setValue(double value);

    /// Marks the track where one tier gives way to the next.
    void setTierCount(int count);
    void setPrice(const QString& price) { price_->setText(price); }

    const Node& track() const { return *track_; }

private:
    bool follow(const Touch& touch);

    Callback onChange_;
    double value_ = 0;
    Rect* track_ = nullptr;
    Rect* fill_ = nullptr;
    Group* marks_ = nullptr;
    Node* knob_ = nullptr;
    Text* price_ = nullptr;
};

}  // namespace vl
