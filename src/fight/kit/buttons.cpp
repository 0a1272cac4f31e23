/*
 * Builds the two button kinds and plays their presses. Each constructor fills the normal face, and
 * the pressed face where there is one, and then lays a touch area over them with listenOver. A
 * touch goes to press, which locks the button, shows the feedback and calls the handler after it.
 * Pictures and label copies are also kept in lists, through which tint and text reach both faces.
 */
#include "fight/kit/buttons.h"

#include <stdexcept>

#include "fight/kit/sheets.h"

namespace vl::fight {
namespace {

constexpr double kPressedScale = 0.9;
constexpr double kPopScale = 0.8;

constexpr double kSliceSide = 21;
constexpr double kSliceOverlap = 3;
constexpr double kSliceAdvance = kSliceSide - kSliceOverlap;

// A sheet takes precedence over the file. An empty file name gives an empty picture, which the
// constructor tests for.
Picture pictureOf(const NRV_Button::Options& options, int frame, const QString& file) {
    if (options.sheet)
        return options.sheet->frame(frame);
    return file.isEmpty() ? Picture() : Picture::resource(file);
}

void pop(Node& node, Callback onComplete = {}) {
    node.setScale(kPopScale);
    node.animate(node,
                 {.scale = 1, .time = 100, .easing = Ease::OutBack, .onComplete = std::move(onComplete)});
}

}  // namespace

PressButton::PressButton(QString name, OnPress onPress, bool isUsingPressDelay)
    : id(std::move(name)),
      pressedFace_(add<Group>().hidden()),
      normalFace_(add<Group>()),
      onPress_(std::move(onPress)),
      isUsingPressDelay_(isUsingPressDelay) {}

void PressButton::SetFillColor(Color color) {
    for (Shape* picture : pictures_)
        picture->setTint(color);
}

void PressButton::SetLabel(const QString& text) {
    for (Text* copy : texts_)
        copy->setText(text);
}

void PressButton::addLabel(Group& face, const Label& label, Color color, bool withShadow) {
    const auto addCopy = [&](Color ink, QPointF place) {
        const TextStyle style{label.font, label.fontSize, ink};
        texts_.push_back(&face.add<Text>(label.text, style).anchored(label.anchor).at(place));
    };
    // The shadow is added first so that it lies under the text. Its position stands alone and is
    // not added to the label's offset.
    if (withShadow)
        addCopy(kBlack, label.shadowPosition);
    addCopy(color, label.offset);
}

void PressButton::listenOver(QSizeF picture, const TouchOffset& offset) {
    add<Rect>(picture + QSizeF(offset.W, offset.H), kClear).at(offset.X, offset.Y).setHitTestable(true);
    onTouch([this](const Touch& touch) {
        if (touch.phase == Phase::Began && enabled_ && !locked_)
            press(touch);
        return true;
    });
}

void PressButton::press(const Touch& touch) {
    locked_ = true;
    // Keeps a copy of the touch, as it runs after the event has passed. The lock opens before the
    // handler is called, so the button already takes presses while the handler runs.
    const auto act = [this, touch] {
        locked_ = false;
        call(onPress_, touch);
    };
    if (pressedFace_.childCount() == 0) {
        if (popsAlong_)
            pop(*popsAlong_);
        return pop(*this, act);
    }
    showPressed(true);
    // The normal face returns shortly before the action: at 70 of 100 ms, or at 30 of 35 ms
    // without the longer delay.
    after(isUsingPressDelay_ ? 70 : 30, [this] { showPressed(false); });
    after(isUsingPressDelay_ ? 100 : 35, act);
}

void PressButton::showPressed(bool pressed) {
    pressedFace_.setVisible(pressed);
    normalFace_.setVisible(!pressed);
}

NRV_Button::NRV_Button(Options options)
    : PressButton(options.id, options.onPress, options.isUsingPressDelay) {
    const Picture normal = pictureOf(options, options.defaultFrame, options.defaultFile);
    if (!normal)
        throw std::invalid_argument("should pass a default image to NRV_Button!");
    const auto addFace = [&](Group& face, const Picture& picture, double scale, Color labelColor) {
        // Frames of a sheet keep their own size. A file picture of 100 by 50 becomes 90 by 45 on
        // the pressed face.
        const QSizeF size = options.sheet ? picture.size() : options.size.value_or(picture.size()) * scale;
        pictures_.push_back(&face.add<Image>(picture, size));
        if (options.label)
            addLabel(face, *options.label, labelColor, options.useShadow);
    };
    addFace(normalFace_, normal, 1, options.labelColor);
    if (const Picture over = pictureOf(options, options.overFrame, options.overFile))
        addFace(pressedFace_, over, kPressedScale, options.labelOverColor.value_or(options.labelColor));
    popsAlong_ = options.relatedOuterObject;
    // The first picture is the normal one, because that face was added first; the touch area is
    // measured from it.
    listenOver(pictures_.front()->size(), options.touchOffset);
}

NRV_FlexibleButton::NRV_FlexibleButton(Options options)
    : PressButton(options.id, options.onPress, options.isUsingPressDelay) {
    if (!options.label)
        throw std::invalid_argument("should pass a TEXT LABEL to NRV_Button!");
    const Label& label = *options.label;
    QSizeF frame;
    for (Group* face : {&pressedFace_, &normalFace_}) {
        frame = addFrame(*face, measureText(label.text, {label.font, label.fontSize}));
        addLabel(*face, label, kWhite, true);
    }
    pressedFace_.setScale(kPressedScale);
    listenOver(frame, options.touchOffset);
}

QSizeF NRV_FlexibleButton::addFrame(Group& face, QSizeF label) {
    // A label 50 wide gives 3 middle columns, centred at -18, 0 and 18, with the outer ones at -36
    // and 36. A label 24 high puts the outer rows at 19.5 above and below, where they overlap the
    // middle by 3.
    const int columns = int(label.width() / kSliceAdvance) + 1;
    // The centres of the outer slices, which overlap their neighbours at every seam.
    const double outerX = kSliceAdvance * (columns + 1) / 2;
    const double outerY = (label.height() + kSliceSide) / 2 - kSliceOverlap;
    const auto addSlice = [&](int column, int row, double x) {
        // Row and column run from -1 to 1, so the frames are numbered 1 at the top left, 5 in the
        // centre and 9 at the bottom right.
        const Picture slice = sheet(kFlexButton).frame("flex_button" + QString::number(5 + 3 * row + column));
        const QSizeF size(kSliceSide, row == 0 ? label.height() : kSliceSide);
        pictures_.push_back(&face.add<Image>(slice, size).at(x, row * outerY));
    };
    for (int row : {-1, 1, 0}) {
        for (int column : {-1, 1})
            addSlice(column, row, column * outerX);
    }
    for (int i = 1; i <= columns; ++i) {
        for (int row : {-1, 0, 1})
            addSlice(0, row, i * kSliceAdvance - outerX);
    }
    // Measured before the label is added, so the label cannot enlarge the touch area.
    return face.size();
}

}  // namespace vl::fight
