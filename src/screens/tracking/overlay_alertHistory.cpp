/*
 * Shows alerts as rows in a scrolling list under a fixed title. The constructor builds the page
 * from the top down and then calls update_content, which empties the list, requests the events and
 * adds a row for each alert of the history when the reply arrives. fetch_ holds the running
 * request, so that a new update can cancel it.
 */
#include "screens/tracking/overlay_alertHistory.h"

#include <QDateTime>
#include <QLocale>

#include "core/globals.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "data/records/event_record.h"
#include "engine/base/loop.h"
#include "engine/widgets/scroll_view.h"
#include "kit/buttons/QV_BackButton.h"

namespace vl {
namespace {

constexpr double kMargin = 40;
constexpr double kTitleDrop = 80;
constexpr double kRowGap = 30;
constexpr double kLeastRowHeight = 80;
constexpr double kIconSide = 39;
constexpr double kTextGap = 10;
constexpr double kTitleShare = 0.6;
constexpr double kDescriptionShare = 0.75;
constexpr Color kAlertRed{1, 0, 0};

// Gives an empty text for an alert without an end time. The C locale keeps the result independent
// of the user's language. With "AP" the hours run to twelve, so 15:07 under "hh:mm:AP" becomes
// "03:07:PM".
QString stamp(const EventRecord& alert, const QString& format) {
    return alert.end_time() ? QLocale::c().toString(localTime(*alert.end_time()), format) : QString();
}

}  // namespace

// The base reads the colour and onClose before options_ moves the rest, since bases are
// initialised before members.
overlay_alertHistory::overlay_alertHistory(Options options)
    : Overlay("overlay_alertHistory", {.backdrop = options.backgroundColor, .onClose = options.onClose}),
      options_(std::move(options)) {
    hideOnSwipe(backdrop());
    const QRectF page = centred({options_.width, options_.height});
    const auto& back = add<QV_BackButton>({.color = kBlack, .callBack = [this] { hide(); }})
                           .leftAt(page.left() + kMargin)
                           .topAt(safeBox().top() + kTextGap);
    const auto& title = addText("ALERT HISTORY", titleFont(34).in(kBlack), oneLine(page.width() / 2))
                            .leftAt(back.left())
                            .atY(back.y() + kTitleDrop);
    const auto& separator =
        add<Rect>(page.width() - kMargin, 4, setup().COLOR_ACCENT).topAt(title.bottom() + kCardMargin);
    list_ = &add<ScrollView>({.size = {separator.width(), page.bottom() - kRowGap - separator.bottom()},
                              .background = options_.backgroundColor,
                              .padding = {0, 0, 0, kRowGap}})
                 .below(separator);
    // Has to follow the creation of list_, which it empties and fills.
    update_content();
}

void overlay_alertHistory::update_content() {
    const auto fetched = [this](const ApiReply& reply) {
        double top = 0;
        // Each row starts 30 below the bottom of the one before, taken after its texts are in
        // place, so a long description pushes the later rows down.
        for (const EventRecord& alert : EventLists(reply.data()).history())
            top = addRow(alert).atX(list_->width() / 2).topAt(top + kRowGap).bottom();
    };
    list_->content().clear();
    list_->setScrollHeight(0);
    // The old request is cancelled first, because its late reply would add rows from the top
    // again, over those of the new one.
    fetch_.cancel();
    fetch_ = QVG().API->get_events(*this, {.onFinish = fetched});
}

Placed<Group>& overlay_alertHistory::addRow(const EventRecord& alert) {
    auto& row = list_->add<Group>();
    // Unseen, it sets the row's width and least height, and its corners hold the two icons. A
    // description that wraps can reach below it.
    const auto& area = row.add<Rect>(options_.width - 2 * kMargin, kLeastRowHeight, kClear);
    const auto& icon =
        row.add<Image>(appImage("alert_icon.png"), kIconSide).tinted(kAlertRed).inside(area, anchor::topLeft);
    row.add<QV_Text>(translate("alert_triggered"), regular(32).in(kBlack),
                     oneLine(kTitleShare * area.width()))
        .rightOf(icon, kTextGap);
    row.add<QV_Text>(alert.description(), light(28).in(kBlack).aligned(leading()),
                     wrapped(kDescriptionShare * area.width()))
        .leftAt(area.left())
        .topAt(icon.bottom() + kTextGap);

    const auto& clock =
        row.add<Image>(appImage("clock_icon.png"), kIconSide).tinted(kBlack).inside(area, anchor::topRight);
    row.add<Text>(stamp(alert, "MM/dd/yy"), light(22).in(kBlack)).leftOf(clock, 5);
    row.add<Text>(stamp(alert, "hh:mm:AP"), light(22).in(kBlack))
        .below(clock, kTextGap)
        .rightAt(area.right());
    return row;
}

}  // namespace vl
