#pragma once

#include "screens/common/info_pane.h"

namespace vl {

/// Explains the post schedule card, its accuracy icon and its globe.
class overlay_postAccuracyPane : public InfoPane {
public:
    explicit overlay_postAccuracyPane(const Options& options);
};

}  // namespace vl
