#pragma once

namespace vl {

/// Whether a page's request shows the busy indicator, which blocks all input.
enum class Wait { Quietly, Blocking };

}  // namespace vl
