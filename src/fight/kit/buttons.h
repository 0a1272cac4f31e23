#pragma once

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "fight/kit/constants.h"

namespace vl::fight {

/// What the fight kit's two buttons share. They act when the finger goes down, once the press has played out;
/// presses that come meanwhile are dropped.
class PressButton : public Group {
public:
    struct Label {
        QString text;
        QString font = DEFAULT_FONT;
        double fontSize = 20;
        QPointF offset;
        QPointF anchor = anchor::centre;
        QPointF shadowPosition{-2, 2};
    };

    /// The touch area lies at `X`, `Y` and is that much larger than the picture.
    struct TouchOffset {
        double X = 0, Y = 0, W = 0, H = 0;
    };

    using OnPress = std::function<void(const Touch&)>;

    /// A disabled button still takes its touches.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    void SetFillColor(Color color);

    /// The pictures keep their size.
    void SetLabel(const QString& text);

    const QString id;

protected:
    PressButton(QString name, OnPress onPress, bool isUsingPressDelay);

    void addLabel(Group& face, const Label& label, Color color, bool withShadow);
    void listenOver(QSizeF picture, const TouchOffset& offset);

    /// Shown in place of the normal face during a press. While it is empty, the button pops instead.
    Group& pressedFace_;
    Group& normalFace_;
    std::vector<Shape*> pictures_;
    Weak<Node> popsAlong_;

private:
    void press(const Touch& touch);
    void showPressed(bool pressed);

    OnPress onPress_;
    std::vector<Text*> texts_;
    bool isUsingPressDelay_;
    bool enabled_ = true;
    bool locked_ = false;
};

/// A button made of a picture, or of two.
class NRV_Button : public PressButton {
public:
    struct Options {
        /// With a sheet the pictures are its frames, and otherwise the files.
        std::optional<ImageSheet> sheet;
        int defaultFrame = 0;
        int overFrame = 0;
        QString defaultFile;
        QString overFile;
        std::optional<QSizeF> size;  ///< Of the files.
        OnPress onPress;
        QString id;
        std::optional<Label> label;
        Color labelColor = kBlack;
        std::optional<Color> labelOverColor;
        bool useShadow = false;
        TouchOffset touchOffset;
        bool isUsingPressDelay = true;
        /// Pops together with a button that has no pressed picture.
        Weak<Node> relatedOuterObject;
    };

    /// Throws std::invalid_argument without a normal picture.
    explicit NRV_Button(Options options);
};

/// A button whose frame is built from nine slices around its white label.
class NRV_FlexibleButton : public PressButton {
public:
    struct Options {
        OnPress onPress;
        QString id;
        std::optional<Label> label;
        TouchOffset touchOffset;
        bool isUsingPressDelay = true;
    };

    /// Throws std::invalid_argument without a label.
    explicit NRV_FlexibleButton(Options options);

private:
    QSizeF addFrame(Group& face, QSizeF label);
};

}  // namespace vl::fight
