#pragma once

#include "kit/base/view.h"

namespace vl {

struct BonusProgress;

/// How far the user is from the next bonus for watching videos. It makes its entrance by itself.
class bonusCoinsCard : public View {
public:
    static constexpr double kHeight = 240;

    explicit bonusCoinsCard(double width);

private:
    void addTrack(const Node& panel, const BonusProgress& progress);
    void addMarker(QPointF tip, qint64 videoNumber);
    void addMessage(const Node& panel, const BonusProgress& progress);
};

}  // namespace vl
