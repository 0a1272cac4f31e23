#pragma once

#include "screens/common/info_pane.h"

namespace vl {

/// Explains what tracking can and cannot do for a private account.
class overlay_privateAccount : public InfoPane {
public:
    explicit overlay_privateAccount(const Options& options);
};

}  // namespace vl
