#pragma once

#include "kit/base/view.h"

namespace vl {

/// Covers the screen while a lookup waits: the logo, the next of six tips, a growing bar and a way to give
/// up. It leaves the back key to what lies beneath.
class overlay_custom_loading : public View {
public:
    struct Options {
        /// Called once, when the screen has ended, whether by the answer or by the user. The owner then
        /// cleans it.
        Callback onComplete;
        /// Called at once when the user gives up.
        Callback onCancel;
        Color background_color = kBlack;
        /// Whether its id is numbered. Otherwise every loading screen is "overlay_custom_loading".
        bool unique_object = false;
    };

    explicit overlay_custom_loading(Options options);

    /// It appears after a moment, so that an answer which comes at once causes no flash.
    void show();

    /// Lets the bar grow, ever more slowly, for a minute.
    void animate();
    using View::animate;

    /// The answer has come: fills the bar and ends.
    void complete();

    /// The user gave up: empties the bar and ends.
    void completeBack();

    /// Another request replaces the running one: sets the bar back, calls back, and stays.
    void cancel(Callback callback);

    /// Vanishes at once and calls back a moment later, as the screen does when it ends; it is not cleaned.
    void hide(Callback callback = {});

    bool isEnding() const { return isEnding_; }

    /// Its horizontal scale is its length.
    const Node& bar() const { return *bar_; }

private:
    void addCancel(const QRectF& box);
    void addLogoAndTip(const QRectF& box);
    void addBar(const QRectF& box);
    void moveBar(Motion motion);
    void endWithBarAt(double length);

    Options options_;
    Group* face_ = nullptr;
    Node* bar_ = nullptr;
    Task barMotion_;
    bool isEnding_ = false;
};

}  // namespace vl
