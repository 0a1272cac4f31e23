#pragma once

#include "engine/display/stage.h"
#include "kit/base/android_button_handler.h"
#include "kit/base/view.h"

namespace vl {

class ScrollView;

/// The base of every modal page, dialog, sheet and pop-up. Its origin is the screen's centre; a backdrop
/// swallows the touches that nothing else takes; what is added to it goes into its content layer. While it
/// moves, a cover lies over the screen and the back key waits.
class Overlay : public View {
public:
    enum class Entrance {
        /// A page on the scheme's primary colour, from the right.
        SideSlide,
        /// A dialog that grows from the middle of a darkened screen.
        CardZoom,
        /// A sheet from below.
        SheetRise,
        /// A sheet that unfolds from its middle over a backdrop that is there at once, and leaves downwards.
        Unfold,
        /// A pop-up over a veil. It closes at once, lays no cover and leaves the back key alone.
        GrowIn,
    };

    struct Manner {
        Entrance entrance = Entrance::SideSlide;
        /// In place of the entrance's own colour.
        std::optional<Color> backdrop;
        double openMs = 300;
        double closeMs = 200;
        Ease openEase = Ease::OutQuad;
        /// In place of the entrance's own easing.
        std::optional<Ease> closeEase;
        bool takesBackKey = true;
        /// Otherwise it stays, invisible, and can be shown again.
        bool cleansItself = true;
        Identity identity = Identity::Numbered;
        /// What `hide` reports.
        Callback onClose;
    };

    virtual void show();

    /// Closes without a result, as the back key does.
    virtual void hide() { close(manner_.onClose); }

    /// From `show` until the closing motion starts.
    bool isShowing() const { return state_ == State::Opening || state_ == State::Open; }

protected:
    Overlay(const QString& className, Manner manner);

    /// Runs the closing motion, then `report`, then cleans. Of several calls only the first counts.
    void close(Callback report);

    /// What a touch on the backdrop or a swipe does, where they close the overlay.
    virtual void dismiss() { hide(); }

    /// The opening motion has ended.
    virtual void onShown() {}

    Rect& backdrop() const { return *backdrop_; }
    Group& backLayer() const { return *backLayer_; }
    Group& content() const { return *content_; }
    const BackActionHandle& backAction() const { return backAction_; }

    /// The screen, and its part that no notch or home indicator covers, in the overlay's coordinates.
    static QRectF screenBox();
    static QRectF safeBox();

    void hideOnBackdropTouch();

    /// Lets a drag on `surface` carry the overlay the way it came, a page to the right and a sheet downwards,
    /// and close it when it goes far enough.
    void hideOnSwipe(Node& surface);

    void adopt(std::unique_ptr<Node> node) override;

private:
    enum class State { Built, Opening, Open, Closing, Closed };

    void takeBackKey();
    void beginMotion(State state);
    /// The entrance's own motion, which `motion` times and ends.
    void enter(Motion motion);
    void opened();
    void followSwipe(const Touch& touch);

    Manner manner_;
    State state_ = State::Built;
    Rect* backdrop_ = nullptr;
    Group* backLayer_ = nullptr;
    Group* content_ = nullptr;
    QPointF home_;
    BackActionHandle backAction_;
    Weak<Node> cover_;
};

/// Makes an overlay on top of the stage and shows it. It is cleaned with `holder` at the latest.
template <class T>
T& present(Node& holder, typename T::Options options) {
    T& overlay = stage().add<T>(std::move(options));
    holder.keep(overlay);
    overlay.show();
    return overlay;
}

}  // namespace vl
