/*
 * Shows the tracked accounts as a scrolling table under a title that counts them against the
 * allowance. The constructor builds the header first, because the list starts where the header
 * ends; update then reads the tracked list, stores its size in the save file, refreshes the title
 * and replaces the table. Rows report back through two callbacks: a tap opens the profile and
 * marks the page as changed, and a newly picked metric redraws the rows that still exist. Closing
 * passes that mark to the owner.
 */
#include "screens/tracking/overlay_tracking.h"

#include "core/globals.h"
#include "core/number_text.h"
#include "core/setup.h"
#include "data/records/tracked_list.h"
#include "engine/widgets/table_view.h"
#include "screens/common/bar_button.h"
#include "screens/tracking/overlay_tracked_profile.h"
#include "screens/tracking/refreshing_title.h"

namespace vl {
namespace {

constexpr double kOpenMs = 500;
constexpr double kRowHeight = 250;
constexpr double kBarHeight = 80;
constexpr double kMargin = 20;

}  // namespace

overlay_tracking::overlay_tracking(Options options)
    : Overlay(
          "overlay_tracking",
          {.openMs = kOpenMs, .openEase = Ease::OutQuart, .closeEase = Ease::InQuart, .cleansItself = false}),
      options_(std::move(options)) {
    hideOnSwipe(backdrop());
    addHeader();
    // Lets code elsewhere have the count redrawn through the shared object. It refreshes the title
    // alone; the list changes through update.
    QVG().updateTrackingCount = guarded([this] { updateTitle(); });
    // Needs the title and listTop_ that addHeader has just set.
    update();
}

void overlay_tracking::addHeader() {
    const QRectF page = centred({options_.width, options_.height});
    const double barLine = page.top() + metrics().topInset + kBarHeight / 2;
    auto& back = add<BarButton>(BarButton::back([this] { hide(); }))
                     .leftAt(page.left() + metrics().leftInset)
                     .atY(barLine);
    // The title keeps to the room beside the button, whose face would hide a long one.
    title_ = &add<RefreshingTitle>(QString(), titleFont(32).in(setup().COLOR_SUBTEXT),
                                   QSizeF(page.right() - back.right(), kBarHeight))
                  .leftAt(back.right())
                  .atY(barLine);
    // In the scheme's text colour rather than white, which the light scheme's page would swallow.
    const auto& subtitle = addText("Accounts that are you are tracking", light(22).aligned(leading()),
                                   wrapped(page.width() - 2 * kMargin))
                               .atX(page.center().x())
                               .topAt(title_->bottom());
    // The lower edge of the separator is kept because update places the table there, also when it
    // is called again later.
    listTop_ = add<Rect>(page.width(), 1, setup().SEP_COLOR)
                   .atX(page.center().x())
                   .topAt(subtitle.bottom() + kMargin)
                   .bottom();
}

// Both numbers come from the save file, for example 3/10, so a new count has to be stored before
// this is called.
void overlay_tracking::updateTitle() {
    title_->setText(translate("home_tracking_title") + ' ' + numberText(saveFile().accountsTracked()) + '/' +
                    numberText(saveFile().accountsAllowed()));
}

void overlay_tracking::update() {
    const std::vector<PromotionRecord> promotions = trackedList().all();
    // Stored ahead of updateTitle, which would otherwise show the former count.
    saveFile().setAccountsTracked(double(promotions.size()));
    updateTitle();
    list_.clean();
    // The page is centred on zero, so its lower edge is at half the height: with a height of 1000
    // and a list top of -300 the table is 500 + 300 = 800 high. The render callback holds its own
    // copy of the records, since it runs after this method has returned.
    list_ = add<TableView>(
                {.size = {options_.width, options_.height / 2 - listTop_},
                 .rowCount = int(promotions.size()),
                 .rowHeight = kRowHeight,
                 .background = setup().COLOR_PRIMARY,
                 .padding = {0, 0, 0, metrics().bottomInset},
                 .onRowRender = [=, this](Group& cell, int index) { addRow(cell, promotions[index]); }})
                .topAt(listTop_);
}

void overlay_tracking::addRow(Group& cell, const PromotionRecord& promotion) {
    // Weak entries whose row is gone are dropped first; otherwise the vector would keep growing as
    // cells are rendered.
    std::erase_if(rows_, std::logical_not());
    // The row is placed by its middle, hence half the width and half the row height within the
    // cell.
    rows_.emplace_back(cell.add<overlay_tracked_profile>({.width = options_.width,
                                                          .height = kRowHeight,
                                                          .promotion = promotion,
                                                          .updateGraphs = [this] { updateGraphs(); },
                                                          .callBack = [=, this] { pick(promotion); }})
                           .at(options_.width / 2, kRowHeight / 2));
}

void overlay_tracking::pick(const PromotionRecord& promotion) {
    // Merely opening an account counts as a change; nothing here compares the data before and
    // after.
    dataChanged_ = true;
    logEvent("selectTrackedItem");
    call(options_.openProfile, promotion.id(), mergedMetrics(promotion), promotion.stats());
}

void overlay_tracking::updateGraphs() {
    // Rows that are gone are passed over. One rendered later needs no call, as it reads the
    // selected metric when it is built.
    for (const auto& row : rows_) {
        if (row)
            row->refreshGraph(overlay_tracked_profile::Bars::Grow);
    }
}

void overlay_tracking::hide() {
    // The flag is read when the callback runs, not when hide is called, so a pick made in between
    // is still reported.
    close([this] { call(options_.callBack, dataChanged_); });
}

}  // namespace vl
