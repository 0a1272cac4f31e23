#pragma once

#include "engine/display/group.h"
#include "screens/compare/share_drift.h"

namespace vl {

namespace fight {
class FightShow;
}

/// The share image's name in the documents folder. Every match that ends writes it anew.
inline constexpr char kFightShareFile[] = "head2HeadShare.jpg";

/// Signs the picture of the final hit and writes it as the square share image, with the signature centred
/// there, in the picture's own coordinates, or else in its top right corner. Tells whether it could.
bool saveShareCard(const Picture& finalHit, std::optional<QPointF> signatureCentre = std::nullopt);

/// Writes the share image of a match that has ended and, a moment later, shows the share card on `page`.
/// Without a picture of the final hit there is neither.
void offerFinalHit(Group& page, const fight::FightShow& match, std::optional<QPointF> signatureCentre);

/// A newspaper with the final hit as its photo and a button that offers the share image. It drifts across
/// the screen, in content coordinates, and then cleans itself.
class ShareCard : public Group {
public:
    explicit ShareCard(const Picture& finalHit);

private:
    void follow();

    ShareDrift drift_;
};

}  // namespace vl
