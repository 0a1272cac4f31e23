/*
 * Places the search bar in the main scene's top bar, passes a submitted text through the bar's
 * resolve and hands the outcome to searchAccount as a LookupRequest.
 */
#include "screens/main/card_header.h"

#include "core/setup.h"
#include "screens/main/card_footer.h"

namespace vl {

card_header::card_header(Options options)
    : View("card_header", identityFor(options.unique_object)), options_(std::move(options)) {
    constexpr QPointF kBarInset{10, -2.5};
    auto& background = add<Rect>(options_.width, options_.height, setup().COLOR_SECONDARY);
    background.swallowTouches();
    bar_ = &add<card_searchBar>({.goSearch = [this](const QString& text) { goSearch(text); },
                                 .onKeyboard = [](const KeyboardEvent&) { requestPage(page::kPopular); },
                                 .width = options_.width});
    // Lines up the two lower edges, then adds the inset: with the background's edge at 45 and the
    // bar's at 30, the bar goes to (10, 12.5).
    bar_->setPosition(kBarInset + QPointF(0, background.bottom() - bar_->bottom()));
}

void card_header::goSearch(const QString& text) {
    bar_->resolve(text, [this](const QString& term, bool isSearch) {
        call(options_.searchAccount, LookupRequest{.username = term, .isSearch = isSearch});
    });
}

}  // namespace vl
