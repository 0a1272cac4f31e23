/*
 * Lists the videos of a channel that can be promoted, each in a row with a summary and a button.
 * Choosing one opens the configuration step with that video, the same channel record and the same
 * page frame. That step closes through the callback from finishWithNextStep(), so its end is
 * reported back to this one.
 */
#include "screens/campaigns/overlay_adChoose.h"

#include "core/globals.h"
#include "kit/base/card_stack.h"
#include "screens/campaigns/campaign_parts.h"
#include "screens/campaigns/overlay_adConfigure.h"

namespace vl {
namespace {

constexpr double kBackRoom = 145;
constexpr double kHeadingHeight = 56;
constexpr double kRowHeight = 80;
constexpr double kRowGap = 10;
constexpr double kRowPadding = 8;
constexpr QSizeF kButtonSize{190, 50};

}  // namespace

overlay_adChoose::overlay_adChoose(Options options)
    : OrderStep("overlay_adChoose", std::move(options.onClose), kBackRoom,
                {.width = options.width, .height = options.height, .fromTab = options.fromTab}),
      profile_(options.profile) {
    logEvent("openAdChoose");
    CardStack& list = addList(kRowGap);
    auto& headingRoom = list.push<Rect>(bodyBox().width(), kHeadingHeight, kClear);
    addChartHeading(list, translate("choose_recent"), headingRoom.width()).inside(headingRoom, anchor::left);
    // A row is added, filled and only then inserted, so the list receives it with its contents in
    // place. Without promotable videos, only the heading remains.
    for (const PromotedVideo& video : promotableVideos(profile_)) {
        auto& row = list.add<Group>();
        fillRow(row, video);
        list.customInsert(row);
    }
}

void overlay_adChoose::fillRow(Group& row, const PromotedVideo& video) {
    auto& panel = addPanel(row, {bodyBox().width(), kRowHeight});
    auto& button = row.add<ActionButton>({.text = translate("choose"),
                                          .size = kButtonSize,
                                          .callBack = [this, video] { choose(video); }})
                       .inside(panel, anchor::right, kCardPadding);
    // The summary gets what the button leaves free, less 8 on both sides. With the panel's left
    // edge at -300 and the button's at 100, it runs from -292 to 92.
    QRectF room = panel.bounds().adjusted(kRowPadding, 0, 0, 0);
    room.setRight(button.left() - kRowPadding);
    addVideoSummary(row, room, video, translate("views"));
}

void overlay_adChoose::choose(const PromotedVideo& video) {
    present<overlay_adConfigure>(*this, {.thispost = video,
                                         .profile = profile_,
                                         .width = frame().width,
                                         .height = frame().height,
                                         .fromTab = frame().fromTab,
                                         .onClose = finishWithNextStep()});
}

}  // namespace vl
