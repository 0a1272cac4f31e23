/*
 * Adds two kinds of small text to a card and returns each already placed: a tappable line below
 * the title, and a one-line footnote in the background's corner.
 */
#include "screens/common/track_invitation.h"

#include "core/setup.h"

namespace vl {
namespace {

constexpr double kInvitationSize = 22;
constexpr double kInvitationGap = 30;
constexpr double kFootnoteSize = 18;

}  // namespace

Placed<QV_Text>& addTrackInvitation(View& card, const Node& title, Callback trackAccount) {
    auto& invitation = card.addText("TRACK THIS ACCOUNT", titleFont(kInvitationSize).in(setup().COLOR_ACCENT))
                           .below(title, kInvitationGap)
                           .leftAt(title.left());
    invitation.onTap([trackAccount = std::move(trackAccount)] { call(trackAccount); });
    return invitation;
}

Placed<QV_Text>& addCardFootnote(View& card, const Node& background, const QString& text) {
    // The padding comes off twice, so the line also stops short of the right edge: a width of 300
    // with a padding of 10 would leave 280.
    return card
        .addText(text, light(kFootnoteSize).in(setup().COLOR_SUBTEXT),
                 oneLine(background.width() - 2 * kCardPadding))
        .inside(background, anchor::bottomLeft, kCardPadding);
}

}  // namespace vl
