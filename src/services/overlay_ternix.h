#pragma once

#include "core/metrics.h"
#include "kit/base/android_button_handler.h"
#include "kit/base/view.h"
#include "services/carousel_layout.h"
#include "services/cross_promotion.h"

namespace vl {

class ControllerMenu;
class ScrollView;

/// "Try our other apps": a carousel of the maker's other apps, and a banner of one of them. It does not clean
/// itself: its creator does, in `onClose`.
class overlay_ternix : public View {
public:
    struct Options {
        QString title = "Try our other apps";
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
        Color background_color = metrics().COLOR_BACKGROUND;
        /// Gets the value that `hide` was given: {"action": "canceled"} from the back key or the close
        /// button.
        std::function<void(const Json& value)> onClose;
        /// The content area to lay it out for. In landscape the banner is left out.
        QSizeF contentSize = kContentSize;
        /// Whether its id is numbered.
        bool unique_object = true;
    };

    explicit overlay_ternix(Options options);

    /// Drops in from above the screen to its centre.
    void show();
    void show(QPointF start, QPointF goal);

    /// Fades out, and then hands the value to `onClose`.
    void hide(Json value = {});

    /// Builds the cards again from the list as it is now. The banner stays.
    void update();

private:
    Color inkColor() const;
    Node& addHeader();
    void addCarousel(double top);
    void addPadMenu();
    void addShelf();
    void addFeatured(const PromotedApp& app, QSizeF bannerSize);
    void addCards();
    void followCarousel();
    void scrollToCard(int card);
    void snapToNearestCard();

    Options options_;
    CarouselLayout layout_;
    Rect& background_;
    ScrollView* carousel_ = nullptr;
    Rect* shelf_ = nullptr;
    Rect* marker_ = nullptr;
    ControllerMenu* padMenu_ = nullptr;
    std::vector<PromotedApp> apps_;
    std::vector<Node*> cards_;
    BackActionHandle backAction_;
    Task snap_;
    bool isShown_ = false;
};

}  // namespace vl
