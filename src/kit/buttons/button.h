#pragma once

#include "kit/base/press.h"
#include "kit/base/view.h"

namespace vl {

/// What a button calls: a function that takes the button's identifier, or one that takes nothing.
class ButtonCallback {
public:
    ButtonCallback() = default;

    template <std::invocable<int> Function>
    ButtonCallback(Function function) : function_(std::move(function)) {}

    template <std::invocable<> Function>
    ButtonCallback(Function function)
        : function_([action = Callback(std::move(function))](int) { call(action); }) {}

    void run(int identifier) const { call(function_, identifier); }

private:
    std::function<void(int)> function_;
};

/// The press that the kit's buttons share. It calls back when the finger is lifted on the button, is
/// cancelled when the finger leaves, and turns into a scroll when the finger drags inside a list.
class Button : public View {
public:
    using View::animate;

    /// A short bounce, during which nothing on the screen can be touched.
    void animate();

    /// A button that is switched off lets touches through, and gives up a press that is under way.
    void active(bool isActive);
    bool isActive() const { return isActive_; }

    void updateCallBack(ButtonCallback callBack) { behaviour_.callBack = std::move(callBack); }

    /// Listens to the hit area again, after its listeners were cancelled.
    void readd_touch();

    /// The hit area.
    Rect& button() const { return *hitArea_; }

protected:
    struct Behaviour {
        ButtonCallback callBack;
        int identifier = 0;
        /// Covers the screen while the button is pressed.
        bool exclusiveTouch = true;
        /// Calls back as the finger lands, without any press.
        bool touchDown = false;
    };

    Button(const QString& className, Behaviour behaviour);

    /// A press begins on `hitArea` and lasts while the finger stays on `boundsShape`.
    void listenOn(Rect& hitArea, const Node& boundsShape);

    virtual void showPressed(bool isPressed) = 0;

    /// Lets a part swell under the finger, and spring back.
    void swell(Node& part, bool isPressed);

private:
    PressReactions pressReactions();
    void beginPress();
    void endTouchCleanUp();

    Behaviour behaviour_;
    double dragCutoff_;
    bool isActive_ = true;
    Rect* hitArea_ = nullptr;
    const Node* boundsShape_ = nullptr;
    bool isPressed_ = false;
    Task touchListener_, tapListener_;
    Weak<Node> pressCover_, animationCover_;
};

/// The style at the largest size at which a caption fits a button's box: on one line, unless the box is
/// upright.
TextStyle fittedToFace(const QString& text, const TextStyle& style, QSizeF box);

}  // namespace vl
