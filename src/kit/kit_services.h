#pragma once

#include "kit/base/android_button_handler.h"
#include "kit/dialogs/toast.h"

namespace vl {

/// What the kit offers to the whole app through `QVG()`: the back-key stack and the two alerts, and with them
/// the queue of toasts.
class KitServices {
public:
    KitServices();
    ~KitServices();

private:
    android_button_handler backKey_;
    QV_Message_Queue toasts_;
};

}  // namespace vl
