#pragma once

#include "kit/base/view.h"

namespace vl {

/// A view that draws itself whole from its options, and does so again whenever they change. A card's
/// constructor and its `update` both end in `rebuild()`.
class Card : public View {
public:
    /// Where the card's origin lies: at its centre, or in the middle of its top edge.
    enum class Origin { Centre, Top };

    bool topAnchored() const { return origin_ == Origin::Top; }

    /// The height of the card's slot in a stack while it is not expanded.
    virtual double baseHeight() const { return height(); }

    /// Grows in from a tenth of its size.
    virtual void show();

    /// Slides out to the left and cleans itself.
    virtual void hide();

protected:
    explicit Card(const QString& className, Origin origin = Origin::Centre,
                  Identity identity = Identity::Numbered)
        : View(className, identity), origin_(origin) {}

    virtual void createContent() = 0;

    /// Ends the children, timers, transitions and requests; the card's own listeners stay.
    void cleanContent();
    void rebuild();

    /// The rounded panel that a card lies on, at the card's origin.
    Placed<RoundedRect>& addBackground(QSizeF size);

    /// The heading in the panel's top left corner.
    Placed<QV_Text>& addTitle(const Node& background, const QString& text,
                              std::optional<double> width = std::nullopt);

    /// Turns at the panel's top until the next rebuild: the backend's answer is still due.
    void addWaitingSpinner(const Node& background);

    /// Asks the stack that holds the card, if one does, for a slot of that height; 0 for the base height.
    void resize(double height);

    /// The motion of a card that expands: the panel stretches to `height`, or shrinks back to the base
    /// height, with a little overshoot, and the card's slot follows.
    void stretchPanel(Node& background, double height);
    void shrinkPanel(Node& background);

private:
    Origin origin_;
};

}  // namespace vl
