/*
 * Shows one figure in a coloured frame that can grow a tab for its title. The constructor builds
 * everything in its starting state: transparent, small, the number at 0, the frame without its tab
 * and the spinner hidden. After that, either animate() or show() has to be called, or the card
 * stays invisible. Both lead to the same final picture, one by timed steps and the other at once,
 * so a change to one needs its match in the other.
 */
#include "screens/campaigns/card_animateAdStats.h"

#include <QLineF>

#include "core/number_text.h"
#include "core/setup.h"
#include "core/translator.h"
#include "kit/base/scroll_host.h"
#include "kit/texts/rolling_numbers.h"

namespace vl {
namespace {

struct Looks {
    const char* titleKey;
    const char* icon;
    Color color;
};

/// In the order of the modes.
constexpr Looks kLooks[] = {
    {"views", "Views.png", Color::rgb(0, 167, 255)},
    {"impressions", "Fingerprint.png", Color::rgb(255, 31, 104)},
    {"clicks", "Touch.png", Color::rgb(0, 169, 0)},
    {"view_rate", "Percent.png", Color::rgb(255, 172, 0)},
};

constexpr double kRadius = 20;
constexpr double kBorder = 5;
constexpr double kTabHeight = 50;
constexpr double kIconSide = 48;
constexpr double kDigitHeight = 54;
constexpr double kStepMs = 200;
constexpr double kRollMs = 400;
constexpr double kTabDelayMs = 300;

constexpr int kSpinnerBars = 10;
constexpr double kSpinnerRadius = 16;
constexpr double kSpinnerRoundMs = 2000;

}  // namespace

card_animateAdStats::card_animateAdStats(Options options) : View("card_animateAdStats"), options_(options) {
    // The mode is used as an index, so a new mode needs its entry at the same position in kLooks.
    const Looks& looks = kLooks[int(options_.mode)];
    const QRectF box = add<Rect>(options_.width, options_.height, kClear).bounds();
    // The body leaves out the border on each side and the tab at the top: a card of 290 by 200 has
    // a body of 280 by 140.
    const QRectF body = box.adjusted(kBorder, kBorder + kTabHeight, -kBorder, -kBorder);
    // The frame starts shorter by the height of the tab. It is anchored at its bottom, so when its
    // height grows its upper edge rises and uncovers the tab.
    frame_ = &add<RoundedRect>(box.width(), box.height() - kTabHeight, kRadius, looks.color)
                  .anchored(anchor::bottom)
                  .atY(box.bottom());
    // The title starts within the body's area and is added before the body, which therefore hides
    // it until it is raised.
    title_ =
        &addText(translate(looks.titleKey).toUpper(), bold(24).in(kWhite), oneLine(body.width() - kRadius))
             .atY(body.top() + kTabHeight / 2);
    add<RoundedRect>(body.size(), kRadius - kBorder, options_.complete ? kWhite : setup().COLOR_SECONDARY)
        .inside(body);

    // The group exists even for a complete figure, where it stays empty, so animate() and show()
    // can make it visible without a check.
    spinner_ = &add<Group>().hidden();
    QRectF room = body.adjusted(kCardPadding, 0, -kCardPadding, 0);
    if (!options_.complete) {
        addSpinner({room.right() - kSpinnerRadius, room.center().y()});
        room.setRight(room.right() - 2 * kSpinnerRadius);
    }
    addFigure(room, looks.icon, looks.color);
    setAlpha(0);
    setScale(0.2);
}

void card_animateAdStats::addFigure(const QRectF& body, const QString& icon, Color color) {
    auto& figure = add<Group>();
    auto& picture = figure.add<Image>(iconImage(icon), kIconSide).tinted(color);
    const bool isPercentage = options_.mode == Mode::ViewRate;
    const double width = body.width() - kIconSide - kCardMargin - (isPercentage ? kIconSide / 2 : 0);
    // The digits start at 0 but reserve places for the final number, so the roll does not outgrow
    // them.
    digits_ = &figure
                   .add<QV_RollingNumbers_better>({.number = 0,
                                                   .maxDigits = int(numberText(options_.number).size()),
                                                   .width = width,
                                                   .height = kDigitHeight,
                                                   .adjustSize = true,
                                                   .color = kClear,
                                                   .textColor = color,
                                                   .speed = kRollMs,
                                                   .callBack =
                                                       [this](const Touch& touch) {
                                                           // A touch that starts on the digits is handed to the
                                                           // list around the card, if there is one, so that the
                                                           // list can still be dragged from here.
                                                           if (const ScrollHost list(*this);
                                                               list && !touch.isOver())
                                                               list.take(touch);
                                                       }})
                   .rightOf(picture);
    if (isPercentage)
        figure.add<QV_Text>("%", bold(32).in(color)).rightOf(*digits_, -8);
    figure.inside(body);
}

void card_animateAdStats::addSpinner(QPointF centre) {
    spinner_->setPosition(centre);
    for (int index = 0; index < kSpinnerBars; ++index) {
        const double degrees = index * 360.0 / kSpinnerBars;
        // QLineF::fromPolar counts its angles anticlockwise, hence the minus sign that puts each
        // bar where its own rotation points.
        spinner_->add<RoundedRect>(9, 3.5, 2, Color::grey(0.55))
            .rotated(degrees)
            .at(QLineF::fromPolar(kSpinnerRadius - 4, -degrees).p2());
    }
    // Each bar lights in its turn and fades until its next.
    animate({.time = kSpinnerRoundMs, .iterations = kForever, .onStep = [this](double round) {
                 // Bar 3 at round 0.8 gives fmod(1.5, 1) = 0.5 and so half its strength. The added
                 // 1 keeps the argument positive; fmod would otherwise return negative values for
                 // bars whose turn is still to come, and their alpha would exceed 1.
                 for (int index = 0; index < kSpinnerBars; ++index)
                     spinner_->child(index).setAlpha(1 -
                                                     std::fmod(round + 1 - double(index) / kSpinnerBars, 1));
             }});
}

// The card pops in during the first 200 ms. At 400 ms the digits begin to roll and the spinner
// appears; the frame and the title wait another 300 ms and move together from 700 to 900 ms.
void card_animateAdStats::animate() {
    if (hasEnded())
        return;
    animate(*this, {.scale = 1, .alpha = 1, .time = kStepMs, .easing = Ease::InCirc});
    after(2 * kStepMs, [this] {
        digits_->change(options_.number);
        spinner_->setVisible(true);
        animate(*frame_,
                {.height = options_.height, .time = kStepMs, .delay = kTabDelayMs, .easing = Ease::InCirc});
        // The target is counted from the title's present place, unlike the fixed one in show().
        animate(
            *title_,
            {.y = title_->y() - kTabHeight, .time = kStepMs, .delay = kTabDelayMs, .easing = Ease::InCirc});
    });
}

void card_animateAdStats::show() {
    setAlpha(1);
    setScale(1);
    frame_->setHeight(options_.height);
    // Needs the frame's new height, since the title is placed from the frame's upper edge.
    title_->setY(frame_->top() + kBorder + kTabHeight / 2);
    digits_->set(options_.number);
    spinner_->setVisible(true);
}

}  // namespace vl
