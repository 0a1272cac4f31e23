#pragma once

#include <QString>

#include "engine/base/owner.h"

namespace vl {

/// Asks a question with the answers "Cancel" and "Yes". The alert outlives its opener, so a view passes
/// `onYes` through `Owner::guarded`.
void askToConfirm(const QString& title, const QString& question, Callback onYes);

}  // namespace vl
