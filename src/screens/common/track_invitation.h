#pragma once

#include "kit/base/view.h"

namespace vl {

/// What stands below the title of a card that has nothing to tell until the account is tracked.
Placed<QV_Text>& addTrackInvitation(View& card, const Node& title, Callback trackAccount);

/// The faint line in a card's bottom left corner.
Placed<QV_Text>& addCardFootnote(View& card, const Node& background, const QString& text);

}  // namespace vl
