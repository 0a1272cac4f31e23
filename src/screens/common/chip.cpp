/*
 * Builds a pill around a caption and recolours both when the selection changes. A tap first runs
 * the owner's callback and then pulses the chip; selection changes only through select and
 * unSelect.
 */
#include "screens/common/chip.h"

#include "core/setup.h"
#include "screens/common/account_names.h"

namespace vl {
namespace {

constexpr int kLongestTitle = 39;
constexpr int kCutTitleLength = 37;
// As shares of the chip's height.
constexpr double kFontShare = 0.46;
constexpr double kMarginShare = 0.42;

constexpr char kPulseTag[] = "pulse";
constexpr double kPulseScale = 1.1;
constexpr double kPulseMs = 200;

}  // namespace

card_collectionItem::card_collectionItem(Options options)
    : View("card_collectionItem"), options_(std::move(options)) {
    const double height = options_.height;
    caption_ = &addText(cutName(options_.title, kLongestTitle, kCutTitleLength), bold(kFontShare * height));
    pill_ = &add<RoundedRect>(caption_->width() + 2 * kMarginShare * height, height, height / 2);
    // The pill can only be made after the caption, whose width it needs, so it has to be moved
    // behind it. At height 50 it is 2 * 0.42 * 50 = 42 wider than the text.
    pill_->toBack();
    setSelected(options_.isSelected);
    onTap([this] {
        callBack();
        pulse(*this);
    });
}

void card_collectionItem::setSelected(bool isSelected) {
    options_.isSelected = isSelected;
    pill_->setFill(isSelected ? setup().COLOR_TEXT : hairlineColor());
    caption_->setColor(isSelected ? setup().COLOR_PRIMARY : setup().COLOR_TEXT);
}

void pulse(Node& node) {
    // A second tap within the 200 ms replaces the running pulse instead of adding another. The tag
    // limits this to the pulse, so the node's other animations go on.
    node.cancel(kPulseTag);
    node.animate(node, {.scale = kPulseScale, .time = kPulseMs, .tag = kPulseTag, .onComplete = [&node] {
                            node.setScale(1);
                        }});
}

}  // namespace vl
