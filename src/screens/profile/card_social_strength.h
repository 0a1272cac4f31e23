#pragma once

#include "core/metrics.h"
#include "kit/base/card.h"
#include "screens/profile/strength_lines.h"

namespace vl {

class Expander;

/// How strong an account is on its service: a score that expands into the statistics behind it.
class card_social_strength : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        /// While it is collapsed.
        double height = 180;
        StrengthFigures figures;
        bool fromLocal = false;
        /// For the share image: only the statistics, and still.
        bool shareUI = false;
    };

    explicit card_social_strength(Options options);

    /// Keeps the insight and the statistics that it has when the figures bring none, and ends collapsed.
    void update(StrengthFigures figures);

    double baseHeight() const override { return options_.height; }

private:
    struct Layout;

    void createContent() override;
    void addSummary(const StrengthReport& report);
    void addLines(const Layout& layout, double top);
    void addLine(const StrengthLine& line, const Layout& layout, const QRectF& box);
    void enter(Node& node, QPointF from);

    void expand();
    void collapse();
    void moveSummary(QPointF scorePlace, QPointF captionPlace, double faceAlpha);

    Options options_;
    bool isExpanded_ = false;
    Node* background_ = nullptr;
    /// Empty while the card is collapsed.
    Group* lines_ = nullptr;

    // The summary, which the share image has not, and where its two texts rest while it is collapsed.
    Node* face_ = nullptr;
    Node* score_ = nullptr;
    Node* caption_ = nullptr;
    Expander* expander_ = nullptr;
    QPointF scoreRest_;
    QPointF captionRest_;
};

}  // namespace vl
