#pragma once

#include "core/globals.h"
#include "core/metrics.h"
#include "core/setup.h"

namespace vl {

/// The shared state that every layer above reads: `QVG()` with a new user's save record and the user's
/// language, `setup()` and `metrics()`. Needs a `Runtime`, and clears its stage before the state goes.
class AppCore {
public:
    explicit AppCore(Settings settings);
    ~AppCore() { endViewsAndWork(); }

    /// Frees every node and cancels the application's own work, while all that they use is still there.
    void endViewsAndWork();

private:
    Setup setup_;
    QV_Defaults metrics_;
    Globals globals_;
};

}  // namespace vl
