#pragma once

#include <variant>

#include "engine/display/scenes.h"

namespace vl::fight {

/// What a splash scene is told before it is entered.
struct SplashParams {
    enum class Word { apps, build, games };
    enum class Orientation { portrait, landscape };

    /// The name of the scene to go to afterwards, or what to call.
    std::variant<QString, Callback> nextScene;
    /// The word that stays at the end.
    Word splashType = Word::apps;
    Orientation orientation = Orientation::portrait;
};

/// The change to hand to `gotoScene` together with a splash scene's name.
Scenes::Change setParams(const SplashParams& params);

/// Shows nothing and goes on at once.
class NRV_Splash : public Scene {
    void show(const QVariantMap& params) override;
};

/// The maker's logo turns into three words, which spread and gather again behind the chosen one.
class NRV_Splash_Legacy : public Scene {
    void create(const QVariantMap& params) override;
    void show(const QVariantMap& params) override;

    void spread();
    void gather();
    void leave();
    QPointF placeFor(double along, double across) const;

    SplashParams params_;
    Node* logo_ = nullptr;
    std::array<Node*, 3> words_{};
};

/// An empty black scene.
class NRV_Splash_legacyScreen : public Scene {
    void show(const QVariantMap& params) override;
};

}  // namespace vl::fight
