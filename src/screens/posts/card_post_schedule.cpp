/*
 * Shows when an account posts, or when accounts worldwide do. `scope_` picks the table that
 * `analysis` reads: `showScope` sets it and renews the title, description and accuracy icon, and
 * `addDetails` draws the globe, day rows and legend from the same scope. That is why `showScope`
 * has to run before `addDetails`, both on a toggle and on a press of the globe.
 */
#include "screens/posts/card_post_schedule.h"

#include "core/analytics.h"
#include "core/colors.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "screens/posts/overlay_postAccuracyPane.h"

namespace vl {
namespace {

constexpr double kStretch = 5;
constexpr double kGlobeSide = 41;
constexpr double kGlobeRoom = 60;
constexpr double kAccuracySide = 48;
constexpr double kAccuracyShare = 0.17;

constexpr double kRowHeight = 80;
constexpr double kBarShare = 0.75;
constexpr double kBarHeight = 10;
constexpr double kBarEndInset = 40;
constexpr double kBarY = 50;
constexpr double kKnobRadius = 20;
constexpr double kKnobMs = 200;
constexpr double kLegendHeight = 20;

Color gradeColor(int grade) {
    // The cast keeps this from being an integer division, which would turn the grades from 1 up to
    // just below `kGrades` into 0 and give them one colour.
    return colorLerp(setup().COLOR_ACCENT, setup().COLOR_ACCENT2, double(grade) / ScheduleAnalysis::kGrades);
}

}  // namespace

card_post_schedule::card_post_schedule(Options options)
    : ExpandingCard("card_post_schedule", {options.width, options.height}, kStretch),
      options_(std::move(options)) {
    rebuild();
}

void card_post_schedule::update(std::optional<ScheduleTable> schedule,
                                std::optional<ScheduleTable> globalSchedule) {
    // Assigning without the check would let a missing table erase the one that is already there.
    if (schedule)
        options_.schedule = std::move(schedule);
    if (globalSchedule)
        options_.global_schedule = std::move(globalSchedule);
    options_.fromLocal = false;
    rebuildCollapsed();
}

void card_post_schedule::createContent() {
    addFrame("POST SCHEDULE");
    addExpander();
    showScope(Scope::Personal);
    if (options_.fromLocal)
        addWaitingSpinner(background());
}

ScheduleAnalysis card_post_schedule::analysis() const {
    const auto& schedule = scope_ == Scope::Personal ? options_.schedule : options_.global_schedule;
    // A missing table is replaced by a default one, so the card can be drawn before its data
    // arrives.
    return ScheduleAnalysis(schedule.value_or(ScheduleTable()));
}

void card_post_schedule::showScope(Scope scope) {
    scope_ = scope;
    const bool isPersonal = scope == Scope::Personal;
    const ScheduleAnalysis shown = analysis();
    title().setText(isPersonal ? "POST SCHEDULE" : "WORLDWIDE");
    describe(shown.description(isPersonal ? "This account posts" : "Globally - accounts post"));
    addAccuracyIcon(shown);
}

void card_post_schedule::addAccuracyIcon(const ScheduleAnalysis& analysis) {
    // The icon depends on the scope and is made anew each time, so the previous one goes first;
    // otherwise they would pile up.
    accuracyIcon_.clean();
    auto& icon = add<Group>().at(kAccuracyShare * options_.width, kTitleY);
    icon.add<Image>(appImage(QString("accuracy_%1.png").arg(analysis.accuracy())), kAccuracySide);
    icon.add<QV_Text>(scope_ == Scope::Personal ? fixedText(analysis.totalPosts, 0) : "≫",
                      bold(17).in(kWhite), oneLine(0.6 * kAccuracySide));
    onPress(icon, [this] { present<overlay_postAccuracyPane>(*this, {}); });
    accuracyIcon_ = icon;
}

void card_post_schedule::onToggled(bool isExpanded) {
    // Runs on a collapse too, so a card left on the worldwide schedule goes back to the personal
    // one.
    showScope(Scope::Personal);
    // The globe takes the title's collapsed place and is 41 wide, so an open title moves 60 to the
    // right.
    animate(title(), {.x = background().left() + kCardPadding + (isExpanded ? kGlobeRoom : 0),
                      .easing = Ease::OutBack});
    if (!isExpanded)
        return;
    logEvent("expandPostSchedule");
    addDetails();
}

void card_post_schedule::switchScope() {
    logEvent("postScheduleGlobal");
    showScope(scope_ == Scope::Personal ? Scope::Global : Scope::Personal);
    // `addDetails` only adds, so the globe and rows of the other scope have to go first.
    details().clear();
    addDetails();
}

void card_post_schedule::addDetails() {
    auto& globe =
        details()
            .add<Image>(appImage(scope_ == Scope::Personal ? "earth.png" : "earth_off.png"), kGlobeSide)
            .leftAt(background().left() + kCardPadding)
            .atY(kTitleY);
    onPress(globe, [this] { switchScope(); });

    const ScheduleAnalysis shown = analysis();
    const double top = kDescriptionBottom + kCardPadding;
    for (int day = 0; day < ScheduleTable::kDays; ++day)
        addDayRow(shown, day, top + day * kRowHeight);
    addLegend(top + ScheduleTable::kDays * kRowHeight + kCardPadding);
}

void card_post_schedule::addDayRow(const ScheduleAnalysis& analysis, int day, double top) {
    const auto [total, hour] = analysis.daypopularity[day];
    const Color color = gradeColor(analysis.grade(day));
    auto& row = details().add<Group>().atY(top + kBarY);
    row.add<Text>(weekdayName(day).left(3), bold(22)).leftAt(background().left() + kCardMargin);
    auto& bar = row.add<RoundedRect>(kBarShare * options_.width, kBarHeight, kBarHeight / 2, color)
                    .rightAt(background().right() - kBarEndInset);

    // Hour 0 gives 0 and the last hour gives 1. A day without posts has no meaningful hour, so its
    // knob goes to the middle.
    const double place = total > 0 ? normalize(hour, ScheduleTable::kHours - 1, 0) : 0.5;
    // At place 0 the knob's left edge meets the bar's left end, which is also where its animation
    // starts.
    auto& knob = row.add<Circle>(kKnobRadius, color)
                     .atX(bar.left() + kKnobRadius + place * (bar.width() - kKnobRadius));
    const Color textColor = total > 0 ? setup().COLOR_TEXT : setup().COLOR_SUBTEXT;
    auto& label = row.add<Text>(total > 0 ? shortHourText(hour) : "no posts", regular(17).in(textColor))
                      .above(knob, 3)
                      .hidden();
    // Keeps the label of a late hour on the card: its right edge stops 5 short of the
    // background's.
    label.rightAt(std::min(label.right(), background().right() - kBarHeight / 2));

    // The label was placed above the knob's final position, so the knob may move to its start only
    // after that. The final x is saved here for the animation to return to.
    const double x = knob.x();
    knob.leftAt(bar.left());
    row.animate(knob, {.x = x, .time = kKnobMs, .easing = Ease::OutCirc, .onComplete = [&label] {
                           label.setVisible(true);
                       }});
}

void card_post_schedule::addLegend(double top) {
    const double width = options_.width - 2 * kCardMargin;
    const TextStyle style = regular(18).in(setup().COLOR_SUBTEXT);
    details().add<Text>("Least popular", style).leftAt(-width / 2).topAt(top);
    const Node& most = details().add<Text>("Most popular", style).rightAt(width / 2).topAt(top);
    // Starts at grade 1 rather than 0 and uses `gradeColor` like the rows, so its ends match the
    // bars of those grades.
    const Gradient grades{gradeColor(1), gradeColor(ScheduleAnalysis::kGrades), Gradient::Direction::Right};
    details().add<RoundedRect>(width, kLegendHeight, kLegendHeight / 2, grades).topAt(most.bottom() + 8);
}

}  // namespace vl
