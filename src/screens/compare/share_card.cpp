/*
 * Turns the picture of a match's final hit into a file to share and a card that advertises it.
 * offerFinalHit() writes the file through saveShareCard() and adds the card only if that worked,
 * because the card's button shares the file by its name. The card itself shows the unsigned
 * picture, and its movement comes from ShareDrift, which follow() copies onto the group after each
 * tick.
 */
#include "screens/compare/share_card.h"

#include "core/metrics.h"
#include "core/native_ui.h"
#include "core/setup.h"
#include "core/sound_registry.h"
#include "engine/base/loop.h"
#include "engine/display/stage.h"
#include "fight/match/game.h"
#include "platform/device.h"
#include "screens/common/shared_image.h"

namespace vl {
namespace {

constexpr char kNewspaper[] = "app_source_folder/ZIV/Images/Game/GameBG/AnimatedObject/cameo1.png";
constexpr char kMount[] = "app_source_folder/ZIV/Images/Game/screenshot_container.png";
constexpr char kShareButton[] = "app_source_folder/ZIV/Images/Game/win_button_share.png";

// As shares of the newspaper's side. The mount covers the photo that is printed on it.
constexpr QPointF kMountCentre{-0.0125, -0.0125};
constexpr double kMountSide = 0.39;
// Smaller than the mount, which so remains visible as a border. On a side of 640 the mount
// measures 249.6 and the photo 224.64.
constexpr double kPhotoSide = 0.9 * kMountSide;
constexpr QPointF kButtonCentre{-0.0125, 0.31};
constexpr QSizeF kButtonSize{0.6, 0.2};

constexpr double kSignatureSize = 24;
constexpr double kSignatureInset = 22;
constexpr QSizeF kSignaturePadding{28, 16};
constexpr double kShareCardDelayMs = 500;

double squareSide() {
    return std::min(metrics().ScreenWidth, metrics().ScreenHeight);
}

void offerShareImage() {
    playButtonSound();
    socialShare({.filename = kFightShareFile,
                 .message = "Fight ANY 2 " + setup().social_network + " accounts! " + setup().DOWNLOAD_URL});
}

}  // namespace

bool saveShareCard(const Picture& finalHit, std::optional<QPointF> signatureCentre) {
    const QRectF square = centred({squareSide(), squareSide()});
    // Never joins the stage's own display; it exists to be captured below and ends with this
    // function.
    Group sheet;
    sheet.add<Image>(finalHit, square.size());
    auto& signature = addBrandLine(sheet, kSignatureSize).inside(square, anchor::topRight, kSignatureInset);
    // Moves the line from its corner to the given point, counted from the picture's top left. On a
    // side of 640, (600, 30) becomes (280, -290) around the middle.
    if (signatureCentre)
        signature.at(square.topLeft() + *signatureCentre);
    signature.setColor(kWhite);
    signature.setEmboss(Emboss());
    // Keeps the line readable against any sky.
    sheet.add<RoundedRect>(signature.size() + kSignaturePadding, qInf(), kBlack.withAlpha(0.55))
        .inside(signature);
    // The plate needs the signature's size and is therefore added after it, so the text has to be
    // brought back in front.
    signature.toFront();
    return device().files().write({Folder::Documents, kFightShareFile},
                                  stage().capture(sheet, kBlack, square).encode(Picture::Format::Jpeg));
}

void offerFinalHit(Group& page, const fight::FightShow& match, std::optional<QPointF> signatureCentre) {
    const Picture finalHit = match.getShareScreenshot();
    // The timer belongs to the page that it adds to. The picture is captured by value, since the
    // local one is gone when the timer fires.
    if (finalHit && saveShareCard(finalHit, signatureCentre))
        page.after(kShareCardDelayMs, [&page, finalHit] { page.add<ShareCard>(finalHit); });
}

ShareCard::ShareCard(const Picture& finalHit) : drift_(metrics().screenRect(), squareSide(), rng()) {
    const double side = squareSide();
    add<Image>(kNewspaper, side);
    add<Image>(kMount, side * kMountSide).at(side * kMountCentre);
    add<Image>(finalHit, QSizeF(side, side) * kPhotoSide).at(side * kMountCentre);
    add<Image>(kShareButton, side * kButtonSize).at(side * kButtonCentre).onTap(offerShareImage);

    // Applies the starting place and scale at once; otherwise the card would stand unmoved at full
    // size until the first tick.
    follow();
    every(ShareDrift::kTickMs, [this] {
        drift_.tick();
        follow();
    });
}

// The call in the constructor cannot clean the card, as a new drift has not left yet.
void ShareCard::follow() {
    setPosition(drift_.position());
    setRotation(drift_.rotation());
    setScale(drift_.scale());
    if (drift_.hasLeft())
        clean();
}

}  // namespace vl
