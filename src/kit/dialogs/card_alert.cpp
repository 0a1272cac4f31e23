/*
 * Builds an alert from its texts outwards, all in the constructor. Title and message are measured
 * first, the panel takes its height from them, and the buttons are stacked upwards from the
 * panel's bottom edge. A button reports its place in `options_.buttons`, counted from 1, to
 * `callBack` and then hides the card; a tap on the backdrop, where the options allow it, only
 * hides it.
 */
#include "kit/dialogs/card_alert.h"

#include "core/colors.h"
#include "core/metrics.h"
#include "core/setup.h"

namespace vl {
namespace {

constexpr double kMargin = 15;
constexpr double kPanelRadius = 10;
constexpr double kTitleHeight = 60;
constexpr double kBarHeight = 80;
constexpr double kBarRadius = 5;
constexpr double kBarStep = 75;
constexpr double kRoomPerBar = 85;
constexpr double kCircleSide = 64;
constexpr double kIconSide = 40;

/// Draws a button's title, subtitle and icon around the origin of `face`.
void addCaption(Group& face, const AlertCard::Button& button, double barWidth) {
    // The icon's room is taken off both sides because the text stays centred: with an icon, 2 *
    // (15 + 64 + 15) = 188 units of the bar are kept free of text.
    const double iconRoom = button.icon.isEmpty() ? 0 : kCircleSide + kMargin;
    const Fit room = oneLine(barWidth - 2 * (kMargin + iconRoom));
    const TextStyle style = button.isDefault ? titleFont(28) : regular(24);
    auto& title = face.add<QV_Text>(button.title, style, room);
    double left = title.left();
    if (!button.subtitle.isEmpty()) {
        title.setY(-kBarHeight / 8);
        auto& subtitle = face.add<QV_Text>(button.subtitle, subtitleFont(style.size - 4), room)
                             .atY(title.y() + style.size);
        // The icon goes to the left of whichever line reaches further, so it overlaps neither.
        left = std::min(left, subtitle.left());
    }
    if (button.icon.isEmpty())
        return;
    auto& circle =
        face.add<Image>(iconImage("Circle.png"), kCircleSide).tinted(hairlineColor()).rightAt(left - kMargin);
    face.add<Image>(iconImage(button.icon), kIconSide).tinted(setup().COLOR_SUBTEXT).inside(circle);
}

}  // namespace

card_alert::card_alert(Options options)
    : Overlay("card_alert", {.entrance = Entrance::GrowIn, .identity = identityFor(options.unique_object)}),
      options_(std::move(options)) {
    const double width = options_.width.value_or(metrics().ScreenWidth - 29) - 2 * kMargin;
    const int buttonCount = int(options_.buttons.size());
    auto& title = addText(options_.title, titleFont(36), fitted(width - 2 * kMargin, kTitleHeight));
    const double heightWithoutBody = title.height() + 8 * kMargin + buttonCount * kRoomPerBar;
    // The panel grows with its message, but one too long for the screen shrinks, so the buttons stay on it.
    const double bodyRoom = std::max(safeBox().height() - heightWithoutBody, kTitleHeight);
    auto& body =
        addText(options_.body, regular(30).aligned(Align::Left), fitted(width - 4 * kMargin, bodyRoom));

    // The panel can only be made after the texts that decide its height; the back layer still puts
    // it behind them.
    const Node& panel = addPanel({width, heightWithoutBody + body.height()});
    title.atX(kMargin).topAt(panel.top() + kMargin);
    auto& rule = add<Rect>(width, 2, highlightColor(setup().COLOR_PRIMARY)).atY(title.y() + title.height());
    body.topAt(rule.bottom() + 2 * kMargin);
    for (int index = buttonCount; index >= 1; --index)
        addButton(index, panel);
    if (options_.tapOffToClose)
        backdrop().onTap([this] { hide(); });
}

// The highlighted copy is one unit larger and moved by (1, 1), so it shows as a thin edge at the
// right and the bottom. The panel swallows touches, or a tap on it would reach the backdrop and
// could close the card.
Node& card_alert::addPanel(QSizeF size) {
    backLayer()
        .add<RoundedRect>(size + QSizeF(1, 1), kPanelRadius, highlightColor(setup().COLOR_PRIMARY))
        .at(1, 1);
    auto& panel = backLayer().add<RoundedRect>(size, kPanelRadius, setup().COLOR_PRIMARY);
    panel.swallowTouches();
    return panel;
}

void card_alert::addButton(int index, const Node& panel) {
    const AlertCard::Button& button = options_.buttons[index - 1];
    // Index 1 is the topmost bar. Of three, its centre lies 15 + 40 + 2 * 75 = 205 units above the
    // panel's bottom, and that of index 3 lies 55 above it.
    const int barsBelow = int(options_.buttons.size()) - index;
    auto& face = add<Group>().atY(panel.bottom() - kMargin - kBarHeight / 2 - barsBelow * kBarStep);
    auto& bar = face.add<RoundedRect>(panel.width() - 2 * kMargin, kBarHeight, kBarRadius,
                                      button.isDefault ? setup().COLOR_ACCENT : setup().COLOR_PRIMARY);
    addCaption(face, button, bar.width());
    bar.onTap([this, index] {
        call(options_.callBack, index);
        hide();
    });
}

}  // namespace vl
