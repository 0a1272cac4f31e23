#pragma once

#include "engine/display/scenes.h"

namespace vl {

inline constexpr char kSplashScene[] = "app_source_folder.scene_splash";

/// A moment of black, through which a scene makes itself anew.
class scene_splash : public Scene {
public:
    /// Leaves the current scene, removes it, and comes back to it with those parameters.
    static void restartCurrentScene(QVariantMap params);

private:
    void create(const QVariantMap& params) override;
    void show(const QVariantMap& params) override;
    void hide() override { clean(); }
};

}  // namespace vl
