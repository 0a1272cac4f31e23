/*
 * Shows a number by sliding one tall strip of digits per place. A geometryFor() works out the
 * sizes; from them the base constructor adds the background and the slots and then sets the first
 * number. Both set() and change() go through show(), which splits the number into digits from the
 * ones upwards, pairs them with slots_ by index and moves the strips.
 */
#include "kit/texts/rolling_numbers.h"

#include "core/logger.h"
#include "core/number_text.h"
#include "engine/display/shapes.h"
#include "kit/base/styles.h"

namespace vl {
namespace {

constexpr double kMargin = 10;
constexpr int kGroupLength = 3;
constexpr int kBlank = -1;  // One step before 0, where the strip lies below the window.
constexpr double kCommaInset = 0.75;

/// From the ones upwards. A sign or a decimal point is passed over.
std::vector<int> digitsOf(double number) {
    const QString text = number == std::floor(number) ? fixedText(number, 0) : numberText(number);
    std::vector<int> digits;
    for (const QChar character : text) {
        // Each digit goes to the front, so 120 gives {0, 2, 1} and the index is the place.
        if (character.isDigit())
            digits.insert(digits.begin(), character.digitValue());
    }
    return digits;
}

}  // namespace

void Odometer::addBackground(Color color, std::function<void(const Touch&)> callBack) {
    auto& background = add<Rect>(size(), color);
    background.onTap([] {});
    background.onTouch([callBack = std::move(callBack)](const Touch& touch) {
        if (callBack)
            callBack(touch);
        else
            debugLine("QV_RollingNumbers", {"callBack"});
        return true;
    });
}

void Odometer::addSlots(int count, Color color) {
    const QSizeF commaSize = geometry_.commaSize;
    // x counts from the centre. This edge moves left past each comma gap and digit as they are
    // placed.
    double right = width() / 2 - kMargin;
    for (int place = 0; place < count; ++place) {
        Node* comma = nullptr;
        if (place > 0 && place % kGroupLength == 0) {
            comma = &add<Image>(kitImage("vertical_comma.png"), commaSize)
                         .tinted(color)
                         .at(right - kCommaInset * commaSize.width(),
                             height() / 2 - kCommaInset * commaSize.height());
            right -= geometry_.commaGap;
        }
        auto& strip = add<Image>(geometry_.stripImage, geometry_.stripSize)
                          .tinted(color)
                          .atX(right - geometry_.digitWidth / 2);
        slots_.push_back({&strip, comma});
        right -= geometry_.digitWidth;
    }
}

void Odometer::show(double number, double ms) {
    if (hasEnded())
        return;
    number_ = number;
    const std::vector<int> digits = digitsOf(number);
    for (size_t place = 0; place < slots_.size(); ++place) {
        Slot& slot = slots_[place];
        // Places beyond the number are blank: 42 on four slots gives 2, 4, blank, blank.
        const int digit = place < digits.size() ? digits[place] : kBlank;
        if (slot.comma)
            slot.comma->setVisible(digit != kBlank);
        // The new digit is recorded in either case. A strip that shows it or is rolling to it goes
        // on undisturbed, but with ms at 0 it is set anyway, which cuts a running roll short.
        if (std::exchange(slot.digit, digit) == digit && ms > 0)
            continue;
        // With zeroY 246.5 and step 54.3, digit 3 puts the strip at 83.6 and a blank puts it at
        // 300.8.
        const double y = geometry_.zeroY - geometry_.step * digit;
        // An older roll would keep moving the strip away from its new place.
        slot.roll.cancel();
        if (ms > 0)
            slot.roll = animate(*slot.strip, {.y = y, .time = ms, .easing = Ease::OutQuart});
        else
            slot.strip->setY(y);
    }
}

QString Odometer::description() const {
    QString text;
    for (const Slot& slot : slots_) {
        // The ones come first, so 1250 grows as 0, 50, 250 and 1,250.
        if (slot.digit != kBlank)
            text.prepend(QString::number(*slot.digit) + (slot.comma ? "," : ""));
    }
    return text;
}

Odometer::Geometry QV_RollingNumbers::geometryFor(const Options& options) {
    constexpr double digitWidth = 40;
    constexpr double commaGap = 10;
    return {
        .size = {2 * kMargin + options.maxDigits * digitWidth + options.maxDigits / kGroupLength * commaGap,
                 60},
        .digitWidth = digitWidth,
        .commaGap = commaGap,
        .commaSize = {12, 17},
        .stripImage = kitImage("vertical_numbers.png"),
        .stripSize = {33, 533},
        .zeroY = 246.5,
        .step = 54.3};
}

Odometer::Geometry QV_RollingNumbers_better::geometryFor(const Options& options) {
    constexpr double cellRatio = 1.5;
    constexpr double commaShare = 1.0 / 3;
    // The width counted in digits: ten digits and three commas of a third make 11. The max() keeps
    // the divisor above zero when maxDigits is 0.
    const double cells = std::max(options.maxDigits, 1) + options.maxDigits / kGroupLength * commaShare;
    // The tighter side decides: for 11 cells in 220 by 60 the width allows 20 and the height 40,
    // so a digit is 20 by 30.
    const double digitWidth = std::min(options.width / cells, options.height / cellRatio);
    const double height = cellRatio * digitWidth;
    // For a digit 20 wide the strip is 323 high and steps by 32.3. Its zeroY of (323 - 30) / 2 =
    // 146.5 puts its top edge level with the window's.
    const double stripHeight = 16.15 * digitWidth;
    return {.size = {(options.adjustSize ? digitWidth * cells : options.width) + 2 * kMargin, height},
            .digitWidth = digitWidth,
            .commaGap = digitWidth * commaShare,
            .commaSize = QSizeF(1, 1.41) * digitWidth * commaShare,
            .stripImage = kitImage("vertical_numbers2.png"),
            .stripSize = {digitWidth, stripHeight},
            .zeroY = (stripHeight - height) / 2,
            .step = stripHeight / 10};
}

}  // namespace vl
