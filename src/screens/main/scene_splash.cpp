/*
 * Swaps the current scene for a plain black one, removes it, and after a short pause goes back to
 * it by the name carried in the parameters.
 */
#include "screens/main/scene_splash.h"

#include "core/metrics.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace vl {
namespace {

constexpr char kSceneParam[] = "scene";
constexpr double kFadeMs = 50;
constexpr double kPauseMs = 100;

}  // namespace

void scene_splash::restartCurrentScene(QVariantMap params) {
    Scenes& scenes = stage().scenes();
    const QString name = scenes.currentName();
    // Overwrites any such entry the caller passed, because `show` reads this one to find its way
    // back.
    params[kSceneParam] = name;
    scenes.gotoScene(kSplashScene, {.fadeMs = kFadeMs, .params = params});
    scenes.removeScene(name);
}

void scene_splash::create(const QVariantMap&) {
    add<Rect>(metrics().screenSize(), kBlack).at(metrics().centre());
}

void scene_splash::show(const QVariantMap& params) {
    after(kPauseMs, [params] {
        stage().scenes().gotoScene(params[kSceneParam].toString(), {.fadeMs = kFadeMs, .params = params});
    });
}

}  // namespace vl
