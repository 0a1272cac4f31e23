/*
 * Lays out a post's panel upwards from its lower edge at y 0: the summary sits above that edge and
 * a picture fills the room between it and the top band. The lower part opens the post, the picture
 * runs the owner's callback and the close icon removes the panel. pointAt is a separate step that
 * adds a line below the edge.
 */
#include "screens/posts/post_panel.h"

#include "core/analytics.h"
#include "core/metrics.h"
#include "core/number_text.h"
#include "core/remote_image.h"
#include "core/setup.h"
#include "data/posts/post_facts.h"
#include "kit/buttons/QV_BackButton.h"

namespace vl {
namespace {

constexpr double kCloseIconSide = 20;
constexpr double kTopBand = kCloseIconSide + 30;
constexpr double kBandPadding = 20;
constexpr double kPictureInset = 7.5;
constexpr double kCaptionShare = 0.3;
constexpr double kConnectorWidth = 4;
constexpr double kConnectorGap = 15;
constexpr double kShortestConnector = 20;

}  // namespace

PostPanel::PostPanel(const Options& options) : View("PostPanel") {
    const PostRecord post = options.post;
    const double side = metrics().ScreenWidth - 2 * kCardPadding;
    auto& summary =
        add<PostSummary>({.post = post,
                          .tiles = changingTiles(post.metrics(), options.earlier, setup().network),
                          .width = side,
                          .tallestCaption = kCaptionShare * side})
            .bottomAt(-kBandPadding);
    const double bandHeight = summary.height() + 2 * kBandPadding;
    // With a side of 600 the panel is at least 600 high with a picture and 300 without. A summary
    // 300 high raises the latter to 50 + 340 = 390.
    const double height = std::max(post.image_url() ? side : side / 2, kTopBand + bandHeight);

    auto& background = add<RoundedRect>(side, height, kCardRadius, setup().COLOR_PRIMARY).bottomAt(0);
    background.setStroke(hairlineColor(), 2);
    background.swallowTouches();
    background.toBack();
    // Without a picture the summary moves up to the top band, so spare height ends up below it.
    if (post.image_url())
        addPicture(options,
                   background.bounds().adjusted(kPictureInset, kTopBand, -kPictureInset, -bandHeight));
    else
        summary.topAt(background.top() + kTopBand);

    // Reaches from the lower edge to 20 above the summary, so the summary must already be in its
    // final place: a top at -170 gives a height of 190.
    add<Rect>(side, kBandPadding - summary.top(), kClear).bottomAt(0).onTap([post] {
        if (postAddress(post))
            logEvent("openPostLink");
        openPost(post);
    });
    auto close = QV_BackButton::iconOptions(iconImage("Close.png"), setup().COLOR_TEXT, [this] { clean(); });
    close.iconSizeSquare = kCloseIconSide;
    close.height = kTopBand;
    // Added after the tap area, which without a picture reaches 20 into the top band, so that the
    // icon lies above it.
    add<QV_BackButton>(close).inside(background, anchor::topRight).shifted(-kCardPadding, 0);
}

void PostPanel::addPicture(const Options& options, const QRectF& window) {
    const PostRecord& post = options.post;
    // The moment tells this account's picture files apart; the id stands in where there is no
    // time.
    const QString moment = post.timestamp() ? numberText(*post.timestamp()) : post.id();
    addPostPicture(*this, window,
                   {.address = *post.image_url(), .fileName = options.username + moment + "recentImage.png"})
        .onTap(options.onPictureTap);
}

void PostPanel::pointAt(QPointF target) {
    const double gap = std::clamp(target.y() - kShortestConnector, 0.0, kConnectorGap);
    add<Rect>(kConnectorWidth, std::max(target.y() - gap, kShortestConnector), setup().COLOR_TEXT)
        .atX(target.x())
        .topAt(gap);
}

}  // namespace vl
