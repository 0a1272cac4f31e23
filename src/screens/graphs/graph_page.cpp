/*
 * Lays out the frame that the graph pages build on and shares a picture of it. The constructor
 * computes heading_ first, and the box methods derive the places of title, value, picture and
 * remark from it. Heading and plot go into sheet_, while the buttons and the range picker are
 * added to the page itself and so stay out of the shared picture. Derived pages fill the sheet and
 * the plot after this constructor has run.
 */
#include "screens/graphs/graph_page.h"

#include "core/analytics.h"
#include "core/setup.h"
#include "data/history/series_text.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/graphs/range_picker.h"

namespace vl {
namespace {

constexpr double kMargin = 25;
constexpr double kButtonBand = 90;
constexpr double kNameHeight = 50;
constexpr double kLineHeight = 70;
constexpr double kHeadingHeight = kNameHeight + 3 * kLineHeight;
constexpr double kPictureSide = 141;
constexpr double kPlotShare = 0.4;
constexpr double kFootBand = 130;
constexpr double kArrowSide = 33;
constexpr double kArrowGap = 12;

}  // namespace

ChangeLine::ChangeLine(double width) {
    arrow_ = &add<Image>(appImage("box_arrow.png"), kArrowSide).leftAt(0);
    text_ = &add<QV_Text>(QString(), regular(30), oneLine(width - kArrowSide - kArrowGap))
                 .anchored(anchor::left)
                 .atX(kArrowSide + kArrowGap);
    // Needs arrow_ and text_ to be set, and gives the line a neutral state until real values
    // arrive.
    showChange(0, 0);
}

// Text and arrow take the same colour from the change. Only a fall turns the arrow over: from 100
// to 80 it is rotated by 180, while a rise or no change leaves it at 0.
void ChangeLine::showChange(double first, double current, std::optional<double> previous) {
    const double change = changeBetween(first, current);
    text_->setText(rangeChangeText(first, current, previous));
    text_->setColor(changeColor(change));
    arrow_->setTint(changeColor(change));
    arrow_->setRotation(change < 0 ? 180 : 0);
}

// The base copies its values out of frame before frame_ takes the rest by move. image_ builds its
// file name from frame_, so frame_ must stay declared ahead of it.
GraphPage::GraphPage(const QString& className, Frame frame)
    : Overlay(className, {.backdrop = frame.backgroundColor, .onClose = frame.onClose}),
      frame_(std::move(frame)),
      image_(*this, frame_.username + frame_.fileSuffix) {
    hideOnSwipe(backdrop());
    addButtons();

    // What a tall screen has to spare is shared out above and below the plot.
    const QRectF safe = safeBox();
    const QSizeF plotSize(screenBox().width() - frame_.plotInset, kPlotShare * screenBox().height());
    const double used = kButtonBand + kHeadingHeight + Plot::kHeadroom + plotSize.height() + kFootBand;
    const double spare = std::max(safe.height() - used, 0.0);
    // A tenth of the spare height goes above the heading and three tenths between heading and
    // plot, which leaves six tenths below. With 100 to spare, the heading moves down by 10 and the
    // plot by 40. On a short screen spare is 0 and nothing moves.
    heading_ = {safe.left() + kMargin, safe.top() + kButtonBand + 0.1 * spare, safe.width() - 2 * kMargin,
                kHeadingHeight};

    sheet_ = &add<Group>();
    const QString name = frame_.nice_name.isEmpty() ? frame_.username : frame_.nice_name;
    sheet_->add<QV_Text>(name, titleFont(34).aligned(Align::Left), fitted(safe.width() / 2, 46))
        .inside(heading_, anchor::topLeft);
    sheet_->add<QV_Text>(frame_.title, light(50), oneLine(valueBox().width()))
        .inside(valueBox().translated(0, -kLineHeight), anchor::left);
    plot_ = &sheet_->add<Plot>(plotSize).at(-plotSize.width() / 2,
                                            heading_.bottom() + Plot::kHeadroom + 0.3 * spare);
    brandLine_ = &addBrandLine(*plot_).inside(plot_->area(), anchor::bottomRight, kMargin / 2).hidden();
    brandLine_->setColor(setup().COLOR_SUBTEXT);
}

void GraphPage::addButtons() {
    const QRectF band(safeBox().topLeft(), QSizeF(safeBox().width(), kButtonBand));
    add<QV_BackButton>({.color = setup().COLOR_SUBTEXT, .callBack = [this] { hide(); }})
        .inside(band, anchor::left, kCardMargin);
    auto& button = add<Image>(appImage("shareBtn.png"), 55, 46)
                       .tinted(setup().COLOR_SUBTEXT)
                       .inside(band, anchor::right, kMargin);
    onPress(button, [this] { share(); });
}

// Starts 120 below the heading's top, after the name (50) and the title line (70). The constructor
// shifts this box up by one line to place the title, so both keep clear of the picture.
QRectF GraphPage::valueBox() const {
    return {heading_.left(), heading_.top() + kNameHeight + kLineHeight,
            heading_.width() - kPictureSide - kCardPadding, kLineHeight};
}

QRectF GraphPage::pictureBox() const {
    return {heading_.right() - kPictureSide, heading_.top() + kNameHeight - kCardPadding, kPictureSide,
            kPictureSide};
}

QRectF GraphPage::remarkBox() const {
    return {heading_.left(), heading_.bottom() - kLineHeight, heading_.width(), kLineHeight};
}

// Reads the plot's position, so it can be used only once plot_ is set.
QPointF GraphPage::footPoint() const {
    return {0, plot_->y() + plot_->area().height() + 0.55 * kFootBand};
}

RangePicker& GraphPage::addRangePicker(std::function<void(StatRange)> onPick) {
    return add<RangePicker>(
               {.width = screenBox().width(), .pageColor = frame_.backgroundColor, .onPick = onPick})
        .at(footPoint());
}

void GraphPage::share() {
    logEvent(frame_.shareEvent);
    // The brand line must be visible before the capture to be in the picture. It lies on the plot,
    // and onHandOver hides it on the page again.
    brandLine_->setVisible(true);
    const QRectF area(QPointF(screenBox().left(), heading_.top() - kMargin),
                      QPointF(screenBox().right(), plot_->y() + plot_->area().height() + kMargin));
    image_.share(stage().capture(*sheet_, frame_.backgroundColor, area),
                 {.onHandOver = [this] { brandLine_->setVisible(false); }});
}

}  // namespace vl
