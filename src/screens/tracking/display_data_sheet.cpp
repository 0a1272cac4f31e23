/*
 * Opens a panel over the lower part of the screen with a scrolling list of metrics, the selected
 * one ticked. The constructor builds every row, and show() then raises the content while the
 * backdrop darkens. Picking a row closes the sheet and passes on its key, whereas a tap on the
 * backdrop hides it with no pick.
 */
#include "screens/tracking/display_data_sheet.h"

#include "core/setup.h"
#include "engine/widgets/scroll_view.h"

namespace vl {
namespace {

constexpr double kPanelShare = 0.6;
constexpr double kHeadingHeight = 100;
constexpr double kRowHeight = 70;
constexpr double kMargin = 30;
constexpr double kIconSide = 40;
constexpr double kDimming = 0.75;
constexpr double kOpenMs = 250;

}  // namespace

DisplayDataSheet::DisplayDataSheet(Options options)
    : Overlay("DisplayDataSheet", {.entrance = Entrance::GrowIn, .backdrop = setup().COLOR_PRIMARY}),
      options_(std::move(options)) {
    backdrop().onTap([this] { hide(); });
    const auto& panel =
        add<Rect>(screenBox().width(), kPanelShare * screenBox().height(), setup().COLOR_SECONDARY)
            .inside(screenBox(), anchor::bottom);
    add<Rect>(panel.width(), 1, setup().SEP_COLOR).inside(panel, anchor::top);
    addText("Display Data", titleFont(32))
        .leftAt(panel.left() + kMargin)
        .atY(panel.top() + kHeadingHeight / 2);

    const double listTop = panel.top() + kHeadingHeight;
    // The panel runs to the screen's edge, but the list ends at the safe area, so the last row can
    // be scrolled clear of it.
    auto& list = add<ScrollView>({.size = {panel.width(), safeBox().bottom() - listTop}, .bounces = false})
                     .topAt(listTop);
    double top = 0;
    for (const GraphMetric& choice : options_.choices) {
        addChoice(list, choice, top);
        top += kRowHeight;
    }
}

void DisplayDataSheet::addChoice(Group& list, const GraphMetric& choice, double top) {
    // Rows are placed by their centre: the third has its top at 140 and its centre at 175.
    auto& row = list.add<Group>().at(list.width() / 2, top + kRowHeight / 2);
    // Invisible, but it makes the row tappable across its full width.
    const auto& area = row.add<Rect>(list.width(), kRowHeight, kClear);
    const auto& icon = row.add<Image>(iconImage(choice.icon), kIconSide)
                           .tinted(setup().COLOR_SUBTEXT)
                           .leftAt(area.left() + kMargin);
    row.add<Text>(choice.label, regular(26)).rightOf(icon, kMargin);
    if (choice.key == options_.selectedKey) {
        row.add<Image>(iconImage("Verified.png"), kIconSide)
            .tinted(setup().COLOR_GREEN)
            .rightAt(area.right() - kMargin);
    }
    // The pick is reported from the callback given to close(), not at the tap. The key is copied
    // into both lambdas, while `onPick` is read through `this`, so the sheet must still exist when
    // that callback runs.
    onPress(
        row, [this, key = choice.key] { close([this, key] { call(options_.onPick, key); }); }, Feedback::Dim);
}

void DisplayDataSheet::show() {
    backdrop().setAlpha(0.01);
    animate(backdrop(), {.alpha = kDimming, .time = kOpenMs});
    // Half its own height down is the starting point, from which the content rises to 0 in the
    // same 250 ms as the dimming.
    content().setY(content().height() / 2);
    animate(content(), {.y = 0, .time = kOpenMs, .easing = Ease::InOutCirc});
}

}  // namespace vl
