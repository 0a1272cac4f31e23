#pragma once

#include "app/lifecycle.h"
#include "core/settings.h"
#include "platform/runtime.h"

namespace vl {

class AppCore;

/// The whole app: it owns the runtime, the shared state and the services, and wires them together. Nothing is
/// left of it when it is destroyed, so a process may run one after another.
class Application {
public:
    /// Reads no file and shows nothing until the device sends "applicationStart".
    Application(Settings settings, Runtime::Options runtime, QV_Main::Options options = {});
    ~Application();

private:
    struct Services;

    Runtime runtime_;
    std::unique_ptr<AppCore> core_;
    std::unique_ptr<Services> services_;
    QV_Main main_;
};

}  // namespace vl
