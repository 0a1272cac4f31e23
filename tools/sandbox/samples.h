#pragma once

#include <vector>

#include "sandbox/channel.h"

namespace vl::sandbox {

/// The channels that every sandbox starts with. All of them, and the people behind them, are invented.
std::vector<ChannelSpec> sampleChannels();

}  // namespace vl::sandbox
