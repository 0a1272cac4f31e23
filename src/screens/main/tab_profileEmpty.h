#pragma once

#include "screens/main/tab_page.h"

namespace vl {

/// The Profile page while nothing is tracked: an invitation to track a channel.
class tab_profileEmpty : public TabPage {
public:
    explicit tab_profileEmpty(QSizeF size);
};

}  // namespace vl
