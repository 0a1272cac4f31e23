#include "screens/tracking/overlay_privateAccount.h"

#include "core/setup.h"
#include "kit/buttons/QV_BackButton.h"

namespace vl {
namespace {

constexpr double kRadius = 20;
constexpr double kTextShare = 0.85;
constexpr QSizeF kCloseSize{128, 80};
constexpr double kCloseIconSide = 36;
constexpr double kTopMargin = 75;
constexpr double kSectionGap = 35;

}  // namespace

struct overlay_privateAccount::Section {
    const char* heading;
    const char* body;
    const char* picture;
    QSizeF pictureSize;
};

overlay_privateAccount::overlay_privateAccount(Options options)
    : Overlay("overlay_privateAccount", {.entrance = Entrance::CardZoom}),
      textWidth_(kTextShare * options.width) {
    const auto& card = add<RoundedRect>(options.width, options.height, kRadius, setup().COLOR_SECONDARY);
    auto close = QV_BackButton::iconOptions(appImage("close_icon.png"), Color::grey(0.5), [this] { hide(); });
    close.width = kCloseSize.width();
    close.height = kCloseSize.height();
    close.iconSizeSquare = kCloseIconSide;
    add<QV_BackButton>(std::move(close)).inside(card, anchor::topRight).shifted(-kRadius, 0);

    const double middle = addSection(
        {"How do Private Accounts work?",
         "Private accounts can be tracked. However, stats will only be gathered if/when they go public.\n\n"
         "At that moment - up till the time they go back private, all data will be tracked and you will be "
         "able "
         "to view it at your leisure.",
         "privateQuestion.png",
         {375, 90}},
        card.top() + kTopMargin);
    addSection(
        {"Why do Private accounts go public?",
         "There could be multiple reasons, but one common reason is in order to buy likes or followers "
         "they have to. Use the dashboard analysis to identify behavior oddities.",
         "analysisExample.png",
         {478, 189}},
        middle + kSectionGap);
}

double overlay_privateAccount::addSection(const Section& section, double top) {
    const auto& heading =
        addText(section.heading, bold(28), oneLine(textWidth_)).leftAt(-textWidth_ / 2).topAt(top);
    const auto& body = addText(section.body, regular(25).aligned(Align::Left), wrapped(textWidth_))
                           .topAt(heading.bottom() + 20);
    return add<Image>(appImage(section.picture), section.pictureSize).below(body, 15).bottom();
}

}  // namespace vl
