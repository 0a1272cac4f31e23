/*
 * Lays captioned images in a row or column and shows one of them with the selected picture. The
 * constructor adds the options in turn, shrinks the whole group into the box and then selects the
 * starting value. A touch reaches handle through its image, and setValue swaps the pictures before
 * onEnded hears of it. The image for value n is images_[n - 1].
 */
#include "kit/controls/QV_Radio.h"

#include "engine/display/stage.h"
#include "engine/display/text.h"

namespace vl {
namespace {

constexpr double kGap = 20;

}  // namespace

QV_Radio::QV_Radio(Options options) : Container(options.width, options.height), options_(std::move(options)) {
    // Options follow one another with a gap, and the row shrinks into the box, so long texts never overlap.
    auto& row = add<Group>();
    for (int value = 1; value <= options_.text.size(); ++value) {
        // Measured before the new option joins the row, so it covers just the earlier ones.
        const QRectF taken = row.localBounds();
        auto& option = row.add<Group>();
        addOption(option, value);
        if (options_.alignment == Alignment::horizontal)
            option.leftAt(taken.right() + kGap);
        else
            option.topAt(taken.bottom() + kGap);
    }
    // Skipped without options, as an empty row has no size to divide by. A row of 400 by 50 in a
    // box of 200 by 100 gets min(1, 0.5, 2) = 0.5; the 1.0 keeps small rows from being enlarged.
    if (!images_.empty())
        row.scaled(std::min({1.0, width() / row.width(), height() / row.height()})).inside(localBounds());
    setValue(options_.value);
}

void QV_Radio::addOption(Group& option, int value) {
    auto& image = option.add<Image>(options_.imageOff, options_.imageWidth, options_.imageHeight);
    image.onTouch([this, value](const Touch& touch) { return handle(touch, value); });
    images_.push_back(&image);

    auto& text = option.add<Text>(options_.text[value - 1],
                                  TextStyle{options_.font, options_.fontSize, options_.textColor});
    switch (options_.textLocation) {
    case TextLocation::right: text.rightOf(image, kGap); break;
    case TextLocation::left: text.leftOf(image, kGap); break;
    case TextLocation::above: text.leftAt(0).atY(-image.height()); break;
    case TextLocation::below: text.leftAt(0).atY(image.height()); break;
    }
}

void QV_Radio::setValue(int value) {
    if (hasEnded() || value < 1 || value > int(images_.size()))
        return;
    options_.value = value;
    for (Image* image : images_)
        image->setPicture(image == images_[value - 1] ? options_.imageOn : options_.imageOff);
}

bool QV_Radio::handle(const Touch& touch, int value) {
    Image& image = *images_[value - 1];
    if (!isActive_)
        return false;
    if (touch.phase == Phase::Began)
        stage().input().setFocus(image);
    // The selection waits for the end of the touch, and counts only if this image still has the
    // focus it took at the beginning.
    if (!touch.isOver() || stage().input().focus() != &image)
        return true;
    setValue(value);
    if (touch.phase == Phase::Ended)
        call(options_.onEnded, value);
    return true;
}

}  // namespace vl
