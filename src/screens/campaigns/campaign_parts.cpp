/*
 * Holds the building blocks that campaign views share: panels, headings, video thumbnails and
 * summaries, notices, flags and the filled button. The functions add nodes to a parent that the
 * caller supplies, and those that return a node leave placing it to the caller. ActionButton keeps
 * its state in one flag, which decides both its colours and whether a press gets through.
 */
#include "screens/campaigns/campaign_parts.h"

#include <QRegularExpression>

#include "core/alerts.h"
#include "core/number_text.h"
#include "core/remote_image.h"
#include "core/setup.h"
#include "core/texts.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr double kHeadingIconSide = 36;
constexpr double kHeadingGap = 12;
constexpr double kThumbnailSide = 65;
constexpr double kThumbnailRadius = 10;
constexpr int kVideoTitleLength = 40;

}  // namespace

Placed<RoundedRect>& addPanel(Group& parent, QSizeF size) {
    auto& panel = parent.add<RoundedRect>(size, kCardRadius, setup().COLOR_SECONDARY);
    panel.setStroke(hairlineColor(), 1);
    return panel;
}

Placed<Group>& addChartHeading(Group& parent, const QString& title, double width) {
    auto& heading = parent.add<Group>();
    auto& icon = heading.add<Image>(iconImage("Chart.png"), kHeadingIconSide).tinted(setup().COLOR_GREEN);
    // The title gets what the icon and the gap leave: 352 of a width of 400.
    heading.add<QV_Text>(title, titleFont(28), oneLine(width - kHeadingIconSide - kHeadingGap))
        .rightOf(icon, kHeadingGap);
    return heading;
}

void loadThumbnail(Rect& frame, const std::optional<QString>& address, const QString& fileName,
                   ThumbnailCopy copy) {
    // Cleared before the address is checked, so a video without a picture also shows what lies
    // beneath.
    frame.setFill(kClear);
    if (!address)
        return;
    const bool isFresh = copy == ThumbnailCopy::Fresh;
    // The file goes before the request is made, so a picture stored earlier under this name cannot
    // be drawn while the new one loads.
    if (isFresh)
        device().files().remove({Folder::Temporary, fileName});
    new_remote_image(frame, {.address = *address,
                             .fileName = fileName,
                             .force_update = isFresh,
                             .defaultImage = kitImage("clear.png")});
}

void addVideoSummary(Group& parent, const QRectF& box, const PromotedVideo& video, const QString& viewsWord) {
    // The disc and its icon lie under the thumbnail and stand in for it until a picture arrives,
    // or for good if there is none.
    auto& disc = parent.add<Circle>(kThumbnailSide / 2, hairlineColor()).inside(box, anchor::left);
    parent.add<Image>(iconImage("Videos.png"), kThumbnailSide / 2).tinted(setup().COLOR_SUBTEXT).inside(disc);
    auto& thumbnail = parent.add<RoundedRect>(kThumbnailSide, kThumbnailSide, kThumbnailRadius).inside(disc);
    loadThumbnail(thumbnail, video.image_url(), video.thumbnailName());

    const double width = box.right() - thumbnail.right() - kCardPadding;
    auto& texts = parent.add<Group>();
    auto& title = texts.add<QV_Text>(ellipsized(video.title(), kVideoTitleLength),
                                     bold(20).aligned(Align::Left), fitted(width, 46));
    // An unknown view count leaves the line out instead of showing a zero.
    if (const auto views = video.views()) {
        texts
            .add<QV_Text>(numberText(*views) + ' ' + viewsWord, regular(17).in(setup().COLOR_SUBTEXT),
                          oneLine(width))
            .below(title, 5)
            .leftAt(title.left());
    }
    // Placed last, once the group holds its one or two lines.
    texts.rightOf(thumbnail, kCardPadding);
}

void showNotice(const QString& title, const QString& body, const QString& button, Callback onClose) {
    // There is only one button, so its index is dropped and the listener is called without it.
    alert({.title = title,
           .body = body,
           .buttons = {{.title = button, .isDefault = true}},
           .callBack = [onClose](int) { call(onClose); }});
}

QString flagImage(const QString& country, FlagShape shape) {
    // The whole code has to match, so an empty code or one with a slash or a dot never becomes
    // part of a file name.
    static const QRegularExpression plainCode(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]+"));
    const auto imageOf = [shape](const QString& code) {
        return appImage((shape == FlagShape::Round ? "flag_round_" : "flag_") + code + ".png");
    };
    // The resource is looked up only for a plain code. A round flag for "US" is flag_round_US.png,
    // or flag_round_world.png if that does not exist.
    return imageOf(country.contains(plainCode) && Picture::resourceExists(imageOf(country)) ? country
                                                                                            : "world");
}

ActionButton::ActionButton(Options options) : View("ActionButton"), options_(std::move(options)) {
    // Read from the member, because the parameter has already been moved from.
    const QSizeF size = options_.size;
    face_ = &add<RoundedRect>(size, size.height() / 2);
    // The caption grows with the button up to a limit: a height of 50 gives size 21, and a height
    // of 80 gives 26 instead of 33.6.
    caption_ = &addText(options_.text, bold(std::min(0.42 * size.height(), 26.0)),
                        oneLine(size.width() - size.height() / 2));
    // Paints the first colours, and needs both the face and the caption to exist.
    setEnabled(true);
    onPress(*this, [this] { trigger(); });
}

void ActionButton::setEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    face_->setFill(isEnabled ? options_.color.value_or(setup().COLOR_ACCENT) : hairlineColor());
    caption_->setColor(isEnabled ? kWhite : setup().COLOR_SUBTEXT);
}

// The press handler stays attached while the button is disabled. The check sits here, so that
// direct calls are held back too.
void ActionButton::trigger() {
    if (isEnabled_)
        call(options_.callBack);
}

}  // namespace vl
