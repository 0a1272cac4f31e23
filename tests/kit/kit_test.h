#pragma once

#include "drive/hands.h"
#include "engine/base/loop.h"
#include "engine/widgets/scroll_view.h"
#include "kit/base/screen_cover.h"
#include "kit/kit_services.h"
#include "support/test_core.h"

namespace vl {

/// The kit on an empty screen of 640 by 960, with hands to use it.
class KitTest : public testing::Test, public Hands {
protected:
    static constexpr QPointF kCentre{320, 480};
    static constexpr QPointF kCorner{5, 950};

    /// Counts the touches that begin on the bare screen, and the taps.
    KitTest() {
        auto& ground = stage().add<Rect>(metrics().screenSize(), kClear).at(kCentre);
        ground.onTap([this] { ++groundTaps; });
        ground.onTouch([this](const Touch& touch) {
            groundTouches += touch.phase == Phase::Began;
            return true;
        });
    }

    /// A list that fills the screen and is three times as long.
    ScrollView& addList() {
        auto& list = stage().add<ScrollView>({.size = kContentSize}).at(kCentre);
        list.setScrollHeight(3 * kContentSize.height());
        return list;
    }

    int coverCount() const { return int(all<QV_ScreenCover>().size()); }
    int backEntries() const { return QVG().android_button_handler->entryCount(); }

    /// Lands on the first point and moves through the others, without lifting.
    void press(std::initializer_list<QPointF> points) {
        for (const QPointF& point : points)
            touch(&point == points.begin() ? Phase::Began : Phase::Moved, point);
    }

    /// Likewise, and lifts on the last.
    void stroke(std::initializer_list<QPointF> points) {
        press(points);
        touch(Phase::Ended, *std::prev(points.end()));
    }

    int groundTouches = 0;
    int groundTaps = 0;
    /// What the callbacks of a test were told, in order.
    std::vector<int> calls;
    TestCore app{{.screen = {.size = kContentSize}}};
    KitServices kit;
};

}  // namespace vl
