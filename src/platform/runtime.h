#pragma once

#include "engine/base/loop.h"
#include "engine/display/stage.h"
#include "platform/device.h"

namespace vl {

/// Everything beneath the app: the clock, the stage and the device, current for as long as this object lives.
class Runtime {
public:
    struct Options {
        Loop::Options loop;
        Screen screen;
        Device::Options device;
    };

    /// Unix seconds at which a headless run begins: Wednesday, 12 June 2024, 12:00 UTC.
    static constexpr qint64 kVirtualStart = 1718193600;

    static Options desktop(const QString& home) { return {.device = Device::desktop(home)}; }

    /// A virtual clock in UTC, a fixed seed and a device that reaches nothing but the network.
    static Options headless(const QString& home) {
        return {.loop = {.virtualStart = kVirtualStart, .timeZone = QTimeZone::utc(), .seed = 1},
                .device = Device::headless(home)};
    }

    explicit Runtime(Options options)
        : loop_(std::move(options.loop)), stage_(options.screen), device_(std::move(options.device)) {}

    /// Nodes may use the device as they end.
    ~Runtime() { stage_.clear(); }

private:
    Loop loop_;
    Stage stage_;
    Device device_;
};

}  // namespace vl
