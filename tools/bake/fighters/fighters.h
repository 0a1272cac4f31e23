#pragma once

#include "bake/output.h"

namespace vl::bake {

/// Dresses the one rig as each fighter of the cast, and writes its skeleton file and pictures.
void bakeFighters(const QDir& sources, Output& output);

}  // namespace vl::bake
