#pragma once

#include "engine/display/group.h"
#include "screens/compare/share_drift.h"

namespace vl {

/// The share image's name in the documents folder. Every match that ends writes it anew.
inline constexpr char kFightShareFile[] = "head2HeadShare.jpg";

/// Signs the picture of the final hit and writes it as the square share image. Tells whether it could.
bool saveShareCard(const Picture& finalHit);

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
