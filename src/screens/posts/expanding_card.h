#pragma once

#include "kit/base/card.h"

namespace vl {

class Expander;

/// A card with a title and a description, which a magnifying glass stretches downwards to show its details.
class ExpandingCard : public Card {
public:
    double baseHeight() const override { return size_.height(); }

protected:
    /// Expanded, the card is `stretch` times as high.
    ExpandingCard(const QString& className, QSizeF size, double stretch);

    /// The first step of `createContent`: the collapsed panel with its title and an empty description.
    void addFrame(const QString& title);
    void addExpander();

    /// The end of an `update`, after which the card is collapsed.
    void rebuildCollapsed();

    /// The card has just been expanded or collapsed. What it adds to `details()` fades in and is cleaned for
    /// it.
    virtual void onToggled(bool isExpanded) = 0;

    Node& background() const { return *background_; }
    QV_Text& title() const { return *title_; }
    Group& details() const { return *details_; }
    double expandedHeight() const { return stretch_ * size_.height(); }

    void describe(const QString& text);

    /// The middle of the title's line, and the lower edge of the description's room.
    static constexpr double kTitleY = 36;
    static constexpr double kDescriptionBottom = 135;

private:
    void toggle();

    QSizeF size_;
    double stretch_;
    bool isExpanded_ = false;
    Node* background_ = nullptr;
    QV_Text* title_ = nullptr;
    QV_Text* description_ = nullptr;
    Group* details_ = nullptr;
    Expander* expander_ = nullptr;
};

}  // namespace vl
