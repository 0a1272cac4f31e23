/*
 * Stacks a button from back to front: a coloured hit rectangle, an optional picture, a face inside
 * a snapshot layer, and one or two lines of text. The options are kept after construction, because
 * a press swaps the face's picture and tint by reading them again. The hit rectangle takes the
 * touch, but the press is bounded by the face, which for a circle can differ from it in size.
 */
#include "kit/buttons/QV_Button.h"

#include "core/numbers.h"

namespace vl {
namespace {

constexpr double kPressedBlur = 2;
constexpr double kPressedImageAlpha = 0.4;
constexpr double kBlinkMs = 150;

/// The centre of a part along one side of the button, for a place from -1 to 1.
double placeWithin(double side, double partSide, double place) {
    // On a side of 100, a part of 20 at place 1 gets its centre at 50 - 10 = 40, so its edge is
    // flush at 50. At 0.5 the centre is at 25 - 10 = 15.
    return side / 2 * place - sign(place) * partSide / 2;
}

}  // namespace

// The base is built before `options_`, so it copies what it needs before the options are moved
// away.
QV_Button::QV_Button(Options options)
    : Button("QV_Button", {options.callBack, options.identifier, options.exclusiveTouch}),
      options_(std::move(options)) {
    auto& hitArea = add<Rect>(options_.width, options_.height, options_.backgroundColor);
    addBackgroundImage();
    addFace();
    addLines();
    // Gives the face its first picture and tint, so it has to follow addFace().
    QV_Button::showPressed(false);
    listenOn(hitArea, *face_);
}

void QV_Button::addBackgroundImage() {
    if (options_.background_image.isEmpty())
        return;
    const QSizeF size = options_.background_image_size;
    const double x = placeWithin(options_.width, size.width(), options_.background_x_pos_offset);
    const double y = placeWithin(options_.height, size.height(), options_.background_y_pos_offset);
    // An explicit x replaces the one worked out from the offset; y comes from its offset either
    // way.
    backgroundImage_ =
        &add<Image>(options_.background_image, size).at(options_.background_image_x.value_or(x), y);
}

void QV_Button::addFace() {
    const double radius = options_.image_radius.value_or(options_.width / 2);
    const bool isCircle = options_.image_shape == FaceShape::Circle;
    const QSizeF size = isCircle ? QSizeF(2 * radius, 2 * radius) : QSizeF(options_.width, options_.height);
    faceLayer_ = &add<Snapshot>(size);
    face_ = &faceLayer_->add<RoundedRect>(size, options_.image_shape == FaceShape::Rect ? 0 : radius);
}

void QV_Button::addLines() {
    Text& first = addLine(options_.line, true);
    first.setY(placeWithin(options_.height, first.height(), options_.text_y_pos_offset));
    if (!options_.secondLine)
        return;
    // With two lines the offset set above gives way to fixed quarters: at a height of 50 the lines
    // sit at -12.5 and 12.5.
    first.setY(-options_.height / 4);
    addLine(*options_.secondLine, false).setY(options_.height / 4);
}

Text& QV_Button::addLine(const Line& line, bool shrinksToFit) {
    // An offset of 20 on a face 100 wide leaves a box of 80, moved right by 10. It spans -30 to
    // 50, so 20 stay free on the left.
    const QSizeF box(face_->width() - std::abs(line.offset), face_->height());
    const TextStyle style{line.font, line.fontSize, line.textColor, line.align};
    auto& text = add<Text>(line.text, shrinksToFit ? fittedToFace(line.text, style, box) : style,
                           TextFrame{box.width()})
                     .anchored({0.5, line.anchorY})
                     .atX(line.offset / 2);
    lines_.push_back(&text);
    return text;
}

void QV_Button::showPressed(bool isPressed) {
    face_->setFill(Picture::resource(isPressed ? options_.imageSelected : options_.image));
    face_->setTint(isPressed ? options_.image_color_selected : options_.image_color);
    faceLayer_->setBlur(isPressed ? kPressedBlur : 0);
    if (backgroundImage_)
        backgroundImage_->setAlpha(isPressed ? kPressedImageAlpha : 1);
}

void QV_Button::setText(const QString& text, const std::optional<QString>& secondText) {
    lines_.front()->setText(text);
    // On a button with one line, back() is the first line, and without this check the second text
    // would overwrite it.
    if (secondText && options_.secondLine)
        lines_.back()->setText(*secondText);
}

void QV_Button::setTextColor(Color color) {
    for (Text* line : lines_)
        line->setColor(color);
}

void QV_Button::set_fill(Color textColor, Color imageColor) {
    lines_.front()->setColor(textColor);
    if (backgroundImage_)
        backgroundImage_->setTint(imageColor);
}

void QV_Button::blinkText(Color color) {
    // Lays a coloured copy over each line and fades it out, so the line's own colour is untouched.
    // The copy removes itself when the fade completes.
    for (const Text* line : lines_) {
        auto& flash =
            add<Text>(line->text(), line->style().in(color), TextFrame{line->width()}).inside(*line);
        animate(flash, {.alpha = 0, .time = kBlinkMs, .easing = Ease::InExpo, .onComplete = [&flash] {
                            flash.clean();
                        }});
    }
}

}  // namespace vl
