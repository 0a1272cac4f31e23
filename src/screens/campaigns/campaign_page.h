#pragma once

#include "core/metrics.h"
#include "kit/base/overlay.h"

namespace vl {

class CardStack;

/// Where a campaign page lies. One lower than the screen stands on the screen's lower edge, and one narrower
/// than it in its middle.
struct PageFrame {
    double width = metrics().ScreenWidth;
    double height = metrics().ScreenHeight;
    /// Opened from the Profile tab, which lies below the main scene's header: the bar then leaves no room
    /// for the device's top inset.
    bool fromTab = false;
};

/// A page of the campaign screens. It has a bar with the back button.
class CampaignPage : public Overlay {
protected:
    static constexpr double kBarHeight = 100;

    /// Whether a drag to the right on the page's ground carries it off. Only the steps of an order and the
    /// e-mail page go that way; the pages that show campaigns close by their buttons and the back key.
    enum class Swipe { Closes, Ignored };

    CampaignPage(const QString& className, Manner manner, PageFrame frame, Swipe swipe);

    const PageFrame& frame() const { return frame_; }

    /// The whole page, in the overlay's coordinates.
    QRectF pageBox() const { return backdrop().bounds(); }

    /// The part of the page that no notch or home indicator covers, with the room for the bar's inset
    /// that the frame asks for.
    QRectF safePageBox() const { return box_; }

    QRectF barBox() const { return {box_.topLeft(), QSizeF(box_.width(), kBarHeight)}; }

    /// From the bar down to the bottom inset, within the margins.
    QRectF bodyBox() const { return box_.adjusted(kCardMargin, kBarHeight, -kCardMargin, -kCardMargin); }

    /// Writes a title into the bar, with a line beneath it.
    Text& addBarTitle(const QString& title);

    /// A list that fills the page below the bar.
    CardStack& addList(double margin);

    /// A list that fills the whole page and scrolls beneath the back button, its content starting below
    /// the bar.
    CardStack& addListUnderBar(double margin);

private:
    PageFrame frame_;
    QRectF box_;
    Node* backButton_ = nullptr;
};

/// A step on the way to an order: the terms, the choice of a video, the configuration.
class OrderStep : public CampaignPage {
public:
    /// Hears whether an order was placed.
    using OnClose = std::function<void(bool added)>;

    /// An order was placed here or further on: reports it and goes at once, so that all steps close together.
    void finish();

protected:
    /// The coins bar leaves `backRoom` free on its left.
    OrderStep(const QString& className, OnClose onClose, double backRoom, PageFrame frame);

    /// For the step that this one opens.
    OnClose finishWithNextStep();

private:
    OnClose onClose_;
};

}  // namespace vl
