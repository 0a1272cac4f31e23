/*
 * Lays out the results page from top to bottom, each part placed by the one above: the back button
 * and help link, the heading with the search term, then a list that reaches down to the screen's
 * edge. The list holds either one card_search_item for each result or a short message that nothing
 * was found. A tap on a row and a close both end in options_.onClose, the first with the row's id,
 * the second with nothing.
 */
#include "screens/lookup/overlay_search.h"

#include "core/globals.h"
#include "core/metrics.h"
#include "core/setup.h"
#include "engine/widgets/scroll_view.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/lookup/card_search_item.h"

namespace vl {
namespace {

constexpr double kMargin = 40;
constexpr double kTopGap = 10;
constexpr double kListGap = 80;
constexpr QSizeF kHelpSize{315, 60};
constexpr double kChevronSide = 25;
constexpr double kHeadingSize = 34;

/// What follows the host in the address of the service's own account.
const std::map<Network, const char*> kSamplePaths{
    {Network::Youtube, "/channel/UCa1B2c3D4e5F6g7H8i9J0kL"},
    {Network::Twitter, "/twitter"},
    {Network::Instagram, "/instagram/"},
    {Network::TikTok, "/@tiktok"},
    {Network::Soundcloud, "/soundcloud"},
};

void showHelp() {
    QString message = "Copy and paste your entire " + setup().social_network +
                      (setup().isYoutube() ? " channel url" : " account url");
    // A network without an entry in the map gets the message without an example.
    if (const auto sample = kSamplePaths.find(setup().network); sample != kSamplePaths.end())
        message += QString(" [e.g. ") + setup().edition.webHost + sample->second + ']';
    showAlert({.title = translate("attention"), .message = message, .buttons = {"OK"}});
    logEvent("searchResultsHelp");
}

}  // namespace

// The base is built before options_, so its close handler may read that field only later, when it
// is called. The colour and the id flag come from the parameter, which has not been moved from at
// that point.
overlay_search::overlay_search(Options options)
    : Overlay("overlay_search", {.backdrop = options.backgroundColor.value_or(setup().COLOR_SECONDARY),
                                 .identity = identityFor(options.unique_object),
                                 .onClose = [this] { call(options_.onClose, std::nullopt); }}),
      options_(std::move(options)) {
    hideOnSwipe(backdrop());
    // Works from the inside out: addTopRow returns the help area, addHeading hangs the title below
    // it and returns the line with the term, and the list starts 80 under that.
    const double top = addHeading(addTopRow()).bottom() + kListGap;
    auto& list = add<ScrollView>({.size = {card_search_item::kSize.width(), screenBox().bottom() - top},
                                  .padding = {0, 0, 0, kMargin + metrics().bottomInset}})
                     .topAt(top);
    if (options_.search_items.empty())
        addNoResults(list);
    else
        addRows(list);
}

const Node& overlay_search::addTopRow() {
    const QRectF row = safeBox().adjusted(kMargin, kTopGap, -kMargin, 0);
    add<QV_BackButton>({.color = setup().COLOR_TEXT, .callBack = [this] { hide(); }})
        .inside(row, anchor::topLeft);

    auto& help = add<Rect>(kHelpSize, kClear).inside(row, anchor::topRight);
    help.onTap(showHelp);
    const Node& chevron = add<Image>(iconImage("Chevron.png"), kChevronSide)
                              .tinted(setup().COLOR_SUBTEXT)
                              .scaled(-1, 1)
                              .inside(help, anchor::right);
    // The text gets what the chevron and the gap leave of the help area: 315 - 25 - 10 = 280.
    addText(translate("search_help"), titleFont(22), oneLine(help.width() - kChevronSide - kTopGap))
        .leftOf(chevron, kTopGap);
    return help;
}

const Node& overlay_search::addHeading(const Node& topRow) {
    const double left = screenBox().left() + kMargin;
    const Node& title =
        addText("SEARCH RESULTS FOR", titleFont(kHeadingSize), oneLine(screenBox().width() / 2))
            .leftAt(left)
            .topAt(topRow.bottom() + kMargin);
    return addText('"' + options_.search_term + '"', subtitleFont(kHeadingSize),
                   oneLine(screenBox().width() - 2 * kMargin))
        .leftAt(left)
        .topAt(title.bottom());
}

void overlay_search::addRows(ScrollView& list) {
    const double rowHeight = card_search_item::kSize.height();
    // Hands over the id without hiding the page, so a tap on a row does not also send the empty
    // answer of a close.
    const auto pick = [this](const QString& id, const QString&) { call(options_.onClose, id); };
    int rank = 0;
    for (const SearchResult& result : options_.search_items) {
        ++rank;
        // Rows are 153 high and placed by their middles: the first at 76.5, the second at 229.5.
        // Two rows make a scroll height of 306.
        list.add<card_search_item>({.result = result, .index = rank, .callBack = pick})
            .at(list.width() / 2, (rank - 0.5) * rowHeight)
            .show();
    }
    list.setScrollHeight(rank * rowHeight);
}

void overlay_search::addNoResults(ScrollView& list) {
    const double width = list.width() - kMargin;
    const Node& title = list.add<QV_Text>("No results found", titleFont(kHeadingSize), oneLine(width))
                            .atX(list.width() / 2)
                            .topAt(kMargin);
    list.add<QV_Text>("Please check spelling and only type the " + setup().social_network + " username.",
                      subtitleFont(28), wrapped(width))
        .below(title, kMargin);
    // No scroll height is set on this path; the list is locked instead.
    list.setLocked(true);
}

}  // namespace vl
