/*
 * Draws one goal around a horizontal bar in the middle of a block of fixed height, with the title
 * above, the percentage to the left and the notes beneath. The figures come from a GoalProgress
 * taken once, at the time the block is made; without one, only the title and the description
 * appear. addBar runs before the rest because the notes, the marker and the count are placed by
 * the bar it returns.
 */
#include "screens/tracking/goal_block.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

constexpr double kBarShare = 0.85;
constexpr double kBarHeight = 30;
constexpr double kBarRadius = kBarHeight / 2;
constexpr QSizeF kMarkerSize{2, 39};
constexpr double kNoteGap = 10;
constexpr double kNoteHeight = 36;
/// Of the bar's width, for each of the two notes beneath it.
constexpr double kNoteShare = 0.45;
constexpr double kNoteSize = 18;

}  // namespace

GoalBlock::GoalBlock(const EventRecord& goal, double width, Callback onOpen) : View("GoalBlock") {
    // The clear rectangle gives the block its full height whatever it shows; card_goal counts on
    // kHeight for its panel.
    const QRectF block = add<Rect>(width, kHeight, kClear).bounds();
    const auto& title = addText(goalTitle(goal), regular(26), oneLine(width)).inside(block, anchor::topLeft);
    const TextStyle description = light(kNoteSize).in(setup().COLOR_SUBTEXT).aligned(Align::Left);
    onPress(*this, std::move(onOpen));

    const auto progress = GoalProgress::of(goal, double(now()));
    if (!progress) {
        addNote(goal.description(), description, width).topAt(title.bottom() + kNoteGap);
        return;
    }
    const Node& bar = addBar(block, *progress);
    // For a block 600 wide the bar is 510 and a note gets 229.5. A disabled goal has no projection
    // beside its description, which then gets 459.
    const double noteShare = goal.enabled() == false ? 2 * kNoteShare : kNoteShare;
    addNote(goal.description(), description, noteShare * bar.width()).leftAt(bar.left());
    if (goal.enabled() == true)
        addOutlook(bar, *progress);

    // It comes last, so that the marker does not strike it through. The light scheme's green and red are too
    // dark for black.
    addText(progress->countText(goalMetricWord(goal)), regular(20).in(setup().isDark() ? kBlack : kWhite),
            oneLine(bar.width() - 2 * kBarRadius))
        .leftAt(bar.left() + kBarRadius);
}

const Node& GoalBlock::addBar(const QRectF& block, const GoalProgress& progress) {
    const auto& bar = add<RoundedRect>(kBarShare * block.width(), kBarHeight, kBarRadius, setup().COLOR_RED)
                          .inside(block, anchor::right);
    add<RoundedRect>(progress.barFill() * bar.width(), kBarHeight, kBarRadius, setup().COLOR_GREEN)
        .inside(bar, anchor::left);
    addText(progress.percentText(), light(20), oneLine(block.width() - bar.width() - kNoteGap))
        .leftAt(block.left());
    return bar;
}

void GoalBlock::addOutlook(const Node& bar, const GoalProgress& progress) {
    // The clamp keeps the marker off the rounded ends: at a time fraction of 0 it stands 15 in
    // from the left end, and from 1 upwards 15 in from the right.
    const auto& marker = add<Rect>(kMarkerSize, setup().COLOR_SUBTEXT)
                             .atX(clamp(bar.left() + progress.timeFraction * bar.width(),
                                        bar.left() + kBarRadius, bar.right() - kBarRadius));
    addText("Now", light(14).in(setup().COLOR_SUBTEXT)).above(marker);

    const Color verdict = progress.isOnTrack ? setup().COLOR_GREEN : setup().COLOR_RED;
    addNote(progress.projectionText(), light(kNoteSize).in(verdict).aligned(Align::Right),
            kNoteShare * bar.width())
        .rightAt(bar.right());
}

Placed<QV_Text>& GoalBlock::addNote(const QString& text, const TextStyle& style, double width) {
    // The bar's middle is at y 0, so 15 + 10 puts the note 10 beneath the bar. Where there is no
    // bar, the constructor moves the note under the title.
    return addText(text, style, fitted(width, kNoteHeight)).topAt(kBarRadius + kNoteGap);
}

}  // namespace vl
