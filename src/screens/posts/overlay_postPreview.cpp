/*
 * Shows one post in a panel over a backdrop, with a close icon and up to two answer buttons. The
 * constructor builds the summary first, because its height decides how high the panel must be,
 * then puts the panel behind it and places the rest against the panel. hide reports to the owner
 * either the choice of the profile or nothing, while the link button opens the post and leaves the
 * preview up.
 */
#include "screens/posts/overlay_postPreview.h"

#include "core/analytics.h"
#include "core/remote_image.h"
#include "core/setup.h"
#include "kit/buttons/QV_BackButton.h"
#include "kit/dialogs/dialog_card.h"
#include "screens/posts/post_pieces.h"

namespace vl {
namespace {

constexpr double kRadius = 20;
constexpr double kTopBand = 60;
constexpr double kButtonBand = 85;
constexpr double kPictureShare = 0.7;
constexpr double kCaptionShareWithPicture = 0.18;
constexpr double kCaptionShareAlone = 0.35;

/// A square across most of the panel, in the panel's coordinates from its top left corner.
QRectF pictureBox(double panelWidth) {
    // On a panel 600 wide the side is 420 and the left edge lies at 90.
    const double side = kPictureShare * panelWidth;
    return {(panelWidth - side) / 2, kCardPadding, side, side};
}

}  // namespace

overlay_postPreview::overlay_postPreview(Options options)
    : Overlay("overlay_postPreview", {.entrance = Entrance::CardZoom}), options_(std::move(options)) {
    backdrop().onTap([this] { hide(); });
    const PostRecord post = options_.post;
    const auto address = post.image_url();
    const double height = address ? options_.height : options_.height / 2;
    // The caption's share is taken from the height already chosen for the case: from an option of
    // 1000 it gets 180 with a picture, and 0.35 * 500 = 175 without.
    auto& summary = add<PostSummary>(
        {.post = post,
         .tiles = plainTiles(post),
         .width = options_.width,
         .tallestCaption = height * (address ? kCaptionShareWithPicture : kCaptionShareAlone)});
    summary.caption().onTap([post] { openPost(post); });

    // The panel grows rather than let a long caption and many figures run over the picture.
    const double headHeight = address ? pictureBox(options_.width).bottom() + kCardPadding : kTopBand;
    const double needed = headHeight + summary.height() + kButtonBand;
    auto& panel = add<RoundedRect>(options_.width, std::max(height, needed), kRadius, setup().COLOR_PRIMARY);
    // Keeps a touch on the panel from reaching the backdrop, where a tap closes the preview.
    panel.swallowTouches();
    // The panel could be added only after the summary had been measured, so it has to be sent
    // behind it.
    panel.toBack();
    // Spare height is split evenly above and below the summary: 700 needed in a panel of 800
    // leaves 50 on each side. In a panel that has grown to fit, nothing is spare.
    summary.topAt(panel.top() + headHeight + (panel.height() - needed) / 2);
    if (address) {
        // Without an id the picture's address serves as the file name, so that such posts do not
        // all share one.
        const QString name = post.id().isEmpty() ? *address : post.id();
        addPostPicture(*this, pictureBox(options_.width).translated(panel.bounds().topLeft()),
                       {.address = *address, .fileName = name + ".png"});
    }
    addButtons(panel);
}

void overlay_postPreview::addButtons(const Node& panel) {
    add<QV_BackButton>(
        QV_BackButton::iconOptions(iconImage("Close.png"), setup().COLOR_TEXT, [this] { hide(); }))
        .inside(panel, anchor::topRight)
        .shifted(-kCardPadding, 0);
    if (!options_.buttonLeft.isEmpty()) {
        add<AnswerButton>(options_.buttonLeft, panel.width() / 2, kDecliningColor,
                          [this] {
                              logEvent("toppostsOpenProfile");
                              hide(Choice::profile);
                          })
            .inside(panel, anchor::bottomLeft)
            .shifted(0, -kCardPadding / 2);
    }
    if (!options_.buttonRight.isEmpty()) {
        add<AnswerButton>(options_.buttonRight, panel.width() / 2, kAcceptingColor,
                          [this] {
                              logEvent("toppostsOpenLink");
                              openPost(options_.post);
                          })
            .inside(panel, anchor::bottomRight)
            .shifted(0, -kCardPadding / 2);
    }
}

void overlay_postPreview::hide(std::optional<Choice> which) {
    // The choice is captured by value, as the callback may run after hide has returned.
    close([this, which] { call(options_.onClose, which); });
}

}  // namespace vl
