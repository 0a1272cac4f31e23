#pragma once

#include "core/metrics.h"
#include "data/records/account_record.h"
#include "kit/base/overlay.h"

namespace vl {

/// Confirms that an account is now tracked, and lists the alerts that came with it, each with its switch.
class overlay_tracking_configure : public Overlay {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
        AccountRecord profile = placeholder();
        Callback onClose;
    };

    explicit overlay_tracking_configure(Options options);

    void show() override;
    void hide() override;

    /// Lists the alerts that the account's record holds now.
    void update_content();

private:
    static AccountRecord placeholder();

    /// Gives the y at which it ends.
    double addGreeting(const QRectF& panel);
    QString accountName() const;

    Options options_;
    ScrollView* list_ = nullptr;
    Node* closeButton_ = nullptr;
};

}  // namespace vl
