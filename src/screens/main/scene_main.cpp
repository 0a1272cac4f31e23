/*
 * Builds the app's working scene and moves between its pages. create() prepares the settings,
 * starts the fetches, builds the frame and the finder, and then lets the footer choose the first
 * page. From then on footerCallback() closes what is open and shows the page asked for, while
 * makeCurrent() keeps the current page and the header's share action in step. Pages are held
 * weakly, so a cleaned page reads as null and can be made again. Lookups go to searchAccount().
 */
#include "screens/main/scene_main.h"

#include "core/globals.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "data/records/collections_record.h"
#include "data/records/head2head_record.h"
#include "data/records/tracked_list.h"
#include "screens/main/card_footer.h"
#include "screens/main/card_header.h"
#include "screens/main/scene_splash.h"
#include "screens/main/support_messages.h"
#include "screens/main/tab_home.h"
#include "screens/main/tab_menu.h"
#include "screens/main/tab_search.h"
#include "screens/profile/profile.h"
#include "screens/tracking/overlay_help_cards.h"
#include "screens/tracking/overlay_tracking.h"

namespace vl {
namespace {

constexpr char kTabParam[] = "selectedTab";
constexpr double kHeaderHeight = 65;
constexpr double kFooterHeight = 84;

}  // namespace

void scene_main::create(const QVariantMap& params) {
    saveFile().checkSaveFile();
    // Must precede addFrame(), because nodes take their colours from setup() as they are made.
    setup().setColorScheme(saveFile().colorScheme());
    QVG().isTracking = [](const QString& username) { return trackedList().contains(username); };
    startFetches();
    addFrame();
    addFinder();
    // Needs the footer from addFrame(). Without the parameter the scene opens on Home.
    footer_->setDefault(params.value(kTabParam, page::kHome).toString());

    listen(QVG().QV_Event_colorScheme, [this] {
        // Passes the open tab along, so the scene that replaces this one starts on the same page.
        scene_splash::restartCurrentScene({{kTabParam, footer_->getTabName()}});
    });
    watchSupportMessages(*this);
    // The scene is made during the app's start event, too late to hear it. Only a change of scheme names a
    // tab.
    if (!params.contains(kTabParam))
        fetchSupportMessages(*this);
}

void scene_main::startFetches() {
    api_connection& api = *QVG().API;
    api.get_head2head(*this, {.activity_indicator = false, .onFinish = storeHead2Head});
    api.get_topposts(*this, {.activity_indicator = false});
    // Collections already stored are not fetched again. A new request belongs above this return,
    // or it will be skipped whenever they are there.
    if (!storedCollections().isEmpty())
        return;
    api.get_collections(*this, {.activity_indicator = false, .onFinish = [this](const ApiReply& reply) {
                                    // Home is redrawn only if the reply was stored; updateHome()
                                    // does nothing when Home has not been made yet.
                                    if (storeCollections(reply))
                                        updateHome();
                                }});
}

void scene_main::addFrame() {
    const QRectF screen = metrics().screenRect();
    const double headerHeight = kHeaderHeight + metrics().topInset;
    const double footerHeight = kFooterHeight + metrics().bottomInset;
    // The pages get what the bars leave. On a screen 800 high with insets of 47 and 34, the header
    // takes 112 and the footer 118, leaving 570.
    pageArea_ = screen.adjusted(0, headerHeight, 0, -footerHeight);

    add<Rect>(screen.size(), setup().COLOR_SECONDARY).at(screen.center()).swallowTouches();
    header_ =
        &add<card_header>({.height = headerHeight,
                           .searchAccount = [this](const LookupRequest& request) { searchAccount(request); }})
             .at(screen.center().x(), screen.top() + headerHeight / 2);
    // The order of adding is the order of stacking: pages lowest, then the footer with account
    // screens and the tracked list, and help cards on top.
    middleLayer_ = &add<Group>().at(pageArea_.center());
    frontLayer_ = &add<Group>();
    popupLayer_ = &add<Group>();
    footer_ =
        &frontLayer_
             ->add<card_footer>({.height = footerHeight,
                                 .callBack = [this](const FooterEvent& tab) { footerCallback(tab.page); }})
             .at(screen.center().x(), screen.bottom() - footerHeight / 2);
}

// The old page and any account screen go first, and the share action with them, so that nothing of
// the last tab stays behind. A name that matches none of the three tests opens the menu.
void scene_main::footerCallback(const QString& name) {
    if (currentPage_)
        currentPage_->hide();
    makeCurrent(nullptr);
    overlay_.clean();

    if (name == page::kHome)
        showHome();
    else if (name == page::kPopular)
        showPopular();
    else if (name == page::kProfile)
        goalsTabLoadSearch();
    else
        showMenu();
}

void scene_main::addHome() {
    // Made hidden, because refreshHome() can create it while another page is showing. showHome()
    // reveals it.
    home_ = middleLayer_
                ->add<tab_home>({.size = pageArea_.size(),
                                 .openTracking = [this] { launchTracking(); },
                                 .openProfile = [this](const QString& username) { openProfile(username); }})
                .hidden();
}

void scene_main::showHome() {
    logEvent("openHome");
    if (home_)
        home_->update();
    else
        addHome();
    home_->show();
    makeCurrent(home_.get());
}

void scene_main::showPopular() {
    logEvent("openSearch");
    // A page that got no collections, for want of a network, asks again when it is made anew.
    if (storedCollections().isEmpty())
        popular_.clean();
    // After the clean() above this is null, so one branch serves both the first visit and a retry.
    if (!popular_) {
        popular_ = middleLayer_->add<tab_search>(
            {.size = pageArea_.size(),
             .openProfile = [this](const LookupRequest& request) { searchAccount(request); }});
    }
    popular_->show();
    makeCurrent(popular_.get());
}

void scene_main::showMenu() {
    logEvent("openMenu");
    // Unlike Home, the menu is made anew on each visit.
    menu_.clean();
    menu_ = middleLayer_->add<tab_menu>(pageArea_.size());
    makeCurrent(menu_.get());
}

// A null page also clears the header's share action, which would otherwise still belong to the
// page just left.
void scene_main::makeCurrent(TabPage* page) {
    currentPage_ = page;
    header_->setOnShare(page ? page->shareAction() : Callback());
}

void scene_main::updateHome() {
    if (home_)
        home_->update();
}

/// Home fetches the tracked list, also as it is made. After a change of scheme it may not be there yet.
void scene_main::refreshHome() {
    if (home_)
        home_->refresh(Wait::Blocking);
    else
        addHome();
}

void scene_main::openProfile(const QString& username) {
    // An account missing from the list is looked up as tracked, so that if the backend does not
    // know it either, firstAnswer() offers to untrack it.
    if (trackedList().contains(username))
        goalsTabLoadSearch(username);
    else
        searchAccount({.username = username, .isTracked = true});
}

void scene_main::launchTracking() {
    trackingList_.clean();
    auto& list = frontLayer_->add<overlay_tracking>(
        {.width = pageArea_.width(),
         .openProfile = [this](const QString& id, const Metrics&, const StatSeries&) { openProfile(id); },
         .callBack =
             [this](bool reload) {
                 trackingList_.clean();
                 if (reload)
                     updateHome();
             }});
    trackingList_ = list;
    list.show();
}

void scene_main::showSetGoalsConfig() {
    constexpr int kPlanningPage = 4;
    constexpr double kPlanningMs = 1500;
    const auto pressed = [this](int page, int, const QString&) {
        overlay_help_cards& deck = *helpDeck_;
        // Pages count from 1, so the one equal to the page count is the last, and pressing there
        // closes the deck.
        if (page == card_help_card::kPageCount)
            return deck.hide();
        if (page != kPlanningPage)
            return deck.gotoNextCard();
        deck.startAnimation();
        // On page 4 the animation gets 1500 ms before the deck moves on; other pages turn at once.
        deck.after(kPlanningMs, [&deck] { deck.gotoNextCard(); });
    };
    helpDeck_.clean();
    helpDeck_ =
        popupLayer_->add<overlay_help_cards>({.canSwipe = false, .callBack = pressed}).at(metrics().centre());
}

}  // namespace vl
