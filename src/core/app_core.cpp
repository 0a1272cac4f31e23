/*
 * Builds the shared state from the settings and the device's identity, copies the setup's flags
 * and language into the globals, and recomputes the metrics whenever the stage is resized.
 */
#include "core/app_core.h"

#include "engine/base/loop.h"
#include "engine/display/stage.h"
#include "platform/device.h"

namespace vl {

AppCore::AppCore(Settings settings)
    : setup_(std::move(settings), device().identity().id, device().identity().language()),
      metrics_(stage().visibleArea(), stage().screen().safeInsets, device().identity().platformName) {
    globals_.DEBUG = setup_.DEBUG;
    globals_.DEBUGNEWUSER = setup_.DEBUGNEWUSER;
    globals_.TURNOFFREVIEW = setup_.TURNOFFREVIEW;
    // Only "arabic" gives "right"; every other language gives "left".
    globals_.left_align = setup_.LANGUAGE == "arabic" ? "right" : "left";
    globals_.translator.setLanguage(setup_.LANGUAGE);

    globals_.saveFile = SaveFile(Json::object({{"firstTimeUser", 0}, {"SFX__NUM", 1}, {"BGM__NUM", 1}}));
    globals_.saveFile.merge(SaveFile::fresh(setup_.username, setup_.accounts_allowed));

    globals_.app.listen(stage().resized,
                        [this] { metrics_.recompute(stage().visibleArea(), stage().screen().safeInsets); });
}

// The destructor's body calls this, so it runs before `globals_`, `metrics_` and `setup_` are
// destroyed. The resize listener captures `this` and has to end by then.
void AppCore::endViewsAndWork() {
    stage().clear();
    globals_.app.cancelAll();
    loop().freeNow();
}

}  // namespace vl
