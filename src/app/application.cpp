#include "app/application.h"

#include "core/app_core.h"
#include "data/backend/api_connection.h"
#include "engine/display/stage.h"
#include "fight/kit/globals.h"
#include "kit/kit_services.h"
#include "platform/plugins/ad_network.h"
#include "screens/main/scene_main.h"
#include "screens/main/scene_splash.h"
#include "services/review.h"

namespace vl {
namespace {

/// Each edition is an app of its own, as on a phone, and stores nothing where another edition would read it.
Runtime::Options inEditionsFolders(Runtime::Options runtime, const Settings& settings) {
    if (const Edition* edition = findEdition(settings.GAME_NAME))
        runtime.device.edition = edition->folderName();
    return runtime;
}

void registerScenes() {
    stage().scenes().add<scene_main>(kMainScene);
    stage().scenes().add<scene_splash>(kSplashScene);
}

}  // namespace

/// What the layers below reach through `QVG()`.
struct Application::Services {
    Services() {
        QVG().API = &api;
        QVG().review = &review;
        localAds().isSwitchedOn = setup().stand_in_ads;
    }

    KitServices kit;
    api_connection api;
    QV_Review review;
    fight::NRV_Globals fightKit;
};

Application::Application(Settings settings, Runtime::Options runtime, QV_Main::Options options)
    : runtime_(inEditionsFolders(std::move(runtime), settings)),
      core_(std::make_unique<AppCore>(std::move(settings))),
      services_(std::make_unique<Services>()),
      main_(std::move(options)) {
    registerScenes();
}

Application::~Application() {
    // Views use the services as they end.
    core_->endViewsAndWork();
}

}  // namespace vl
