/*
 * Builds a panel with a title, a description and an empty details group, and switches it between
 * its base height and a stretched one. addFrame has to run before addExpander, describe or a
 * toggle, since it sets the pointers they follow. A toggle empties the group, lets the subclass
 * refill it through onToggled, then resizes the panel and fades the group in.
 */
#include "screens/posts/expanding_card.h"

#include "screens/common/expander.h"

namespace vl {
namespace {

constexpr double kDescriptionHeight = 60;
constexpr double kExpanderInset = 40;
constexpr double kFadeDelayMs = 100;
constexpr double kFadeMs = 200;

}  // namespace

ExpandingCard::ExpandingCard(const QString& className, QSizeF size, double stretch)
    : Card(className, Origin::Top), size_(size), stretch_(stretch) {}

void ExpandingCard::addFrame(const QString& title) {
    // The new panel starts at its base height; were the flag left true, the first toggle would
    // shrink it instead of stretching it.
    isExpanded_ = false;
    background_ = &addBackground(size_);
    title_ =
        &addTitle(*background_, title).anchored(anchor::left).at(background_->left() + kCardPadding, kTitleY);
    description_ = &addText({}, regular(22).aligned(leading()),
                            fitted(size_.width() - 2 * kCardPadding, kDescriptionHeight))
                        .anchored(anchor::top)
                        .atY(kDescriptionBottom - kDescriptionHeight);
    details_ = &add<Group>();
}

void ExpandingCard::addExpander() {
    expander_ =
        &add<Expander>({.touchSize = {size_.width() / 5, 2 * kTitleY}, .onToggle = [this] { toggle(); }})
             .at(background_->right() - kExpanderInset, kTitleY);
}

void ExpandingCard::rebuildCollapsed() {
    rebuild();
    resize(0);
}

void ExpandingCard::describe(const QString& text) {
    description_->setText(text);
}

void ExpandingCard::toggle() {
    isExpanded_ = !isExpanded_;
    expander_->showExpanded(isExpanded_);
    // Emptied before onToggled, so that what the subclass adds there is kept.
    details_->clear();
    onToggled(isExpanded_);
    if (isExpanded_)
        stretchPanel(*background_, expandedHeight());
    else
        shrinkPanel(*background_);
    details_->setAlpha(0);
    animate(*details_, {.alpha = 1, .time = kFadeMs, .delay = kFadeDelayMs});
}

}  // namespace vl
