#pragma once

#include "core/setup.h"
#include "data/records/account_record.h"
#include "kit/base/overlay.h"
#include "screens/common/shared_image.h"

namespace vl {

/// Unfolds an account's header, post value and social strength as one picture, hands that to the share
/// sheet, and leaves when the sheet has closed.
class overlay_share : public Overlay {
public:
    struct Options {
        AccountRecord profile;
        double width = cardWidth();
        Color backgroundColor = setup().COLOR_SECONDARY;
        Callback onClose;
    };

    explicit overlay_share(Options options);

    void show() override;

private:
    void compose();
    void onShown() override;

    Options options_;
    SharedImage image_;
};

}  // namespace vl
