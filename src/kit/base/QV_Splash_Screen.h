#pragma once

#include "core/metrics.h"
#include "engine/display/scenes.h"
#include "engine/display/shapes.h"

namespace vl {

/// The kit's blank first scene, for an app that has none of its own.
class QV_Splash_Screen : public Scene {
    void create(const QVariantMap&) override { add<Rect>(960, 640, kBlack).at(metrics().centre()); }
};

}  // namespace vl
