#pragma once

#include <gtest/gtest.h>

#include "fight/kit/globals.h"
#include "support/test_core.h"

namespace vl::fight {

/// The nodes whose text or picture name ends like that, from the bottom to the top.
inline std::vector<Node*> named(const QString& ending, const Group& group = stage().root()) {
    std::vector<Node*> found;
    for (Node* child : group.children()) {
        if (child->description().endsWith(ending))
            found.push_back(child);
        if (const auto* inner = dynamic_cast<const Group*>(child))
            std::ranges::copy(named(ending, *inner), std::back_inserter(found));
    }
    return found;
}

/// Where the mask lies that shows as much of a side's health bar as that side has health.
inline double maskOf(int side) {
    return named("UI_HealthBar.png").at(side - 1)->parent()->maskOffset().x();
}

/// A layer and the fight kit's globals, for tests of the fight show's parts.
class FightStage : public testing::Test {
protected:
    void TearDown() override { stage().clear(); }

    void wait(double ms) const { core.wait(ms); }

    /// Runs frames, and steps the part in each as a match would.
    template <class Part>
    void run(Part& part, int frames) const {
        for (int i = 0; i < frames; ++i) {
            loop().advance();
            part.Update();
        }
    }

    /// The file names of the sounds played since the last call.
    QStringList heard() const {
        QStringList names = std::exchange(speaker->played, {});
        for (QString& name : names)
            name = name.section('/', -1);
        return names;
    }

    static void touch(Phase phase, QPointF point) { stage().input().touch(phase, point); }

    SilentSpeaker* speaker = nullptr;
    TestCore core{{.adjust = [this](Runtime::Options& options) {
        speaker = static_cast<SilentSpeaker*>(options.device.speaker.get());
    }}};
    NRV_Globals globals;
    Group& layer = stage().add<Group>();
};

}  // namespace vl::fight
