/*
 * Draws the tabs listed in kTabs and keeps track of the selected one. A tap, setTab and a `set`
 * event from requestPage all end in select, which recolours the old and the new tab, stores the
 * page, and sends a `selected` event before it calls callBack. The listener answers only `set`, so
 * the footer's own announcement does not lead it back into select. A tab's place in kTabs is also
 * its index in tabs_, so tabs must be added in the table's order.
 */
#include "screens/main/card_footer.h"

#include "core/globals.h"
#include "core/setup.h"
#include "screens/main/unread_mark.h"

namespace vl {
namespace {

constexpr double kLineHeight = 2;
constexpr double kIconSide = 40;
constexpr double kIconInset = 12;
constexpr double kLabelGap = 4;
constexpr double kPoppedScale = 0.6;
constexpr double kPopMs = 350;

struct TabLook {
    const char* label;
    const char* page;
    const char* title;
    const char* icon;
};

constexpr TabLook kTabs[] = {
    {"Home", page::kHome, "Your Tracked Accounts", "Nav/Home.png"},
    {"Popular", page::kPopular, "Popular Collections", "Nav/Trending.png"},
    {"Profile", page::kProfile, "Profile", "Nav/Goals.png"},
    {"Settings", page::kMenu, nullptr, "Nav/Settings.png"},
};

size_t tabOf(const QString& name) {
    const auto found = std::ranges::find_if(kTabs, [&](const TabLook& tab) { return name == tab.page; });
    // An unknown name is looked up again as Popular; this ends because kTabs has an entry for that
    // page.
    return found == std::end(kTabs) ? tabOf(page::kPopular) : found - std::begin(kTabs);
}

FooterEvent eventFor(const TabLook& tab, FooterEvent::Phase phase) {
    // Settings has no title in the table and gets a translated one when the event is made, since a
    // constexpr table cannot hold a text looked up at run time.
    return {.phase = phase, .page = tab.page, .title = tab.title ? tab.title : translate("menu")};
}

// That edition's white icons are kept to its dark scheme: on the light bar they would vanish.
Color unselectedTint() {
    return setup().is(Network::Instagram) && setup().isDark() ? kWhite : setup().COLOR_SUBTEXT;
}

}  // namespace

card_footer::card_footer(Options options)
    : View("card_footer", identityFor(options.unique_object)), options_(std::move(options)) {
    auto& bar = add<Rect>(options_.width, options_.height, setup().COLOR_SECONDARY);
    bar.swallowTouches();
    add<Rect>(options_.width, kLineHeight, hairlineColor()).inside(bar, anchor::top);

    // The tabs share the width equally: at 640 each gets 160, and the third starts 320 from the
    // left edge.
    const QSizeF tabSize(options_.width / std::size(kTabs), options_.height);
    for (size_t index = 0; index < std::size(kTabs); ++index)
        addTab(index, QRectF(QPointF(bar.left() + index * tabSize.width(), bar.top()), tabSize));
    // Needs the loop above to have filled tabs_.
    addUnreadMark(*this, *tabs_[tabOf(page::kMenu)].icon);

    listen(QVG().QV_Event_footer, [this](const FooterEvent& event) {
        if (event.phase == FooterEvent::Phase::set)
            setTab(event.page);
    });
}

void card_footer::addTab(size_t index, const QRectF& area) {
    onPress(
        add<Rect>(area.size(), kClear).inside(area), [this, index] { select(index); }, Feedback::None);
    auto& icon = add<Image>(iconImage(kTabs[index].icon), kIconSide)
                     .tinted(unselectedTint())
                     .inside(area, anchor::top, kIconInset);
    tabs_.push_back({&icon, &addText(kTabs[index].label, light(14)).below(icon, kLabelGap)});
}

void card_footer::setTab(const QString& page) {
    select(tabOf(page));
}

void card_footer::select(size_t index) {
    // Choosing the selected tab again sends no event and makes no call. Before the first choice
    // selected_ is empty, so the page that options_ names at the start can still be selected.
    if (selected_ == index)
        return;
    if (selected_) {
        tabs_[*selected_].icon->setTint(unselectedTint());
        tabs_[*selected_].label->setColor(setup().COLOR_SUBTEXT);
    }
    // Marked before anyone hears of it: the page switch may ask for this very tab again.
    selected_ = index;
    options_.page = kTabs[index].page;

    const Tab& tab = tabs_[index];
    tab.icon->setTint(setup().COLOR_ACCENT);
    tab.label->setColor(setup().COLOR_ACCENT);
    tab.icon->setScale(kPoppedScale);
    animate(*tab.icon, {.scale = 1, .time = kPopMs, .easing = Ease::InOutBack});

    const FooterEvent event = eventFor(kTabs[index], FooterEvent::Phase::selected);
    QVG().QV_Event_footer.dispatch(event);
    call(options_.callBack, event);
}

void requestPage(const QString& page) {
    // The name is matched to a tab before the event goes out, so for an unknown one listeners get
    // Popular's page and title.
    QVG().QV_Event_footer.dispatch(eventFor(kTabs[tabOf(page)], FooterEvent::Phase::set));
}

}  // namespace vl
