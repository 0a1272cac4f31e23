/*
 * Leads from the choice of an opponent to the fight, on one page container that is refilled once
 * the second account is known. createContent() picks the page by whether profile2 is set. A typed
 * name or a tapped collection member goes through searchAccount() to the finder, and a good answer
 * comes back through takeOpponent() and update() to createContent(), which then builds the fight.
 * While there is a fight, new records are handed to it instead, so that a later answer does not
 * start it over.
 */
#include "screens/compare/overlay_compare.h"

#include "core/globals.h"
#include "core/setup.h"
#include "data/records/tracked_list.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/collections/collection_browser.h"
#include "screens/common/account_badges.h"
#include "screens/common/account_names.h"
#include "screens/compare/fight_page.h"
#include "screens/lookup/account_finder.h"
#include "screens/lookup/card_searchBar.h"

namespace vl {
namespace {

constexpr double kTitleHeight = 80;
constexpr double kTitleSize = 30;
constexpr double kCloseButtonWidth = 100;
constexpr double kCloseDiscRadius = 26;
constexpr double kNameBarHeight = 90;
constexpr double kNameSize = 32;
// Longer names are cut, as chips cut their titles, so that the rest stays large enough to read.
constexpr int kLongestName = 39;
constexpr int kCutName = 37;
constexpr double kAvatarRadius = 30;
constexpr double kToHeight = 50;

// Stays silent for a good answer. `term` appears in the text for a missing account alone; the
// other failures share one text and differ in their title.
void alertAbout(const LookupAnswer& answer, const QString& term) {
    using Verdict = LookupAnswer::Verdict;
    if (answer.verdict == Verdict::Missing) {
        showAlert({"Does not exist",
                   '@' + term +
                       " not found or username was changed. Please check spelling and only type the " +
                       setup().social_network + " username.",
                   {"OK"}});
    } else if (answer.verdict != Verdict::Good) {
        showAlert({answer.verdict == Verdict::Error ? "Attention" : "Uhoh",
                   "Something went wrong. Try it again.",
                   {"OK"}});
    }
}

}  // namespace

overlay_compare::overlay_compare(Options options)
    : Overlay("overlay_compare", {.backdrop = kBlack}),
      options_(std::move(options)),
      page_(add<Container>(screenBox().size())) {
    // A child of the overlay and not of page_, so the button survives the clearing in
    // createContent().
    addCloseButton();
    const auto onStep = [](AccountFinder::Step step) {
        if (step == AccountFinder::Step::SearchFoundNothing)
            logEvent("searchFail");
    };
    // The finder may outlast the overlay, so the handler that uses `this` goes through guarded();
    // onStep captures nothing and needs no guard.
    finder_ = stage().add<AccountFinder>(
        {.onPick = guarded([this](const QString& id) { searchAccount(id, false); }), .onStep = onStep});
    createContent();
}

/// On a dark disc, since it lies over the fight's stage too.
void overlay_compare::addCloseButton() {
    auto& corner = add<Group>();
    const auto& button =
        corner.add<QV_BackButton>({.width = kCloseButtonWidth, .callBack = [this] { hide(); }})
            .leftAt(safeBox().left() + kCardMargin)
            .atY(safeBox().top() + kTitleHeight / 2);
    // Behind the icon but in the same group, so that hiding closeButton_ hides the disc with it.
    corner.add<Circle>(kCloseDiscRadius, kBlack.withAlpha(0.5)).inside(button.icon()).toBack();
    closeButton_ = &corner;
}

// The finder is a child of the stage, not of the overlay, so it has to be told separately, if it
// still exists.
void overlay_compare::onClean() {
    if (finder_)
        finder_->cleanWhenIdle();
}

void overlay_compare::show() {
    if (isShowing())
        return;
    // Taken before Overlay::show() moves the overlay to the start of its slide, after which x() no
    // longer gives the resting place.
    const double home = x();
    Overlay::show();
    if (!fight_)
        return;
    // The match's intro fills the screen from the start: its page moves against the slide.
    page_.setX(home - x());
    // Has to keep pace with the slide for the two movements to cancel out. With home at 0 and a
    // slide from 640, the page starts at -640 and both reach 0 together.
    animate(page_, {.x = 0, .time = Manner().openMs, .easing = Ease::OutQuad});
}

// The winner is read when close() runs the callback, not when hide() is called. Without a fight
// page, onClose gets nothing.
void overlay_compare::hide() {
    close([this] { call(options_.onClose, fight_ ? fight_->winner() : std::nullopt); });
}

// An account that is left out keeps its present record; takeOpponent() relies on this to change
// the second one alone.
void overlay_compare::update(const std::optional<AccountRecord>& profile1,
                             const std::optional<AccountRecord>& profile2) {
    if (profile1)
        options_.profile1 = profile1->clone();
    if (profile2)
        options_.profile2 = profile2->clone();
    createContent();
}

void overlay_compare::createContent() {
    // profile2 is set whenever fight_ is: the fight page is built from it, and update() can
    // replace it but not empty it.
    if (fight_)
        return fight_->update(options_.profile1, *options_.profile2);
    page_.clear();
    if (options_.profile2)
        buildFightPage();
    else
        buildPickPage();
}

// Stacks heading, search bar and browser, each starting at the bottom of the one before. The
// handlers look up searchBar_ and browser_ when they run, so they can be made before either
// exists.
void overlay_compare::buildPickPage() {
    const double headingBottom = addPickHeading();
    const auto goSearch = [this](const QString& text) {
        searchBar_->resolve(text,
                            [this](const QString& term, bool isSearch) { searchAccount(term, isSearch); });
    };
    const auto onKeyboard = [this](const KeyboardEvent& event) {
        if (event.phase == KeyboardEvent::Phase::editing)
            browser_->filter(event.text);
    };
    searchBar_ =
        page_.add<card_searchBar>({.goSearch = goSearch, .onKeyboard = onKeyboard}).topAt(headingBottom);

    // The browser takes all the height that is left: with the bar ending at -200 and the screen at
    // 480, that is 680.
    const double top = searchBar_->bottom();
    const auto onMember = [this](const AccountSummary& account, bool) {
        searchAccount(account.username(), false);
    };
    browser_ = page_
                   .add<CollectionBrowser>(
                       {.size = {page_.width(), screenBox().bottom() - top}, .onMember = onMember})
                   .topAt(top);
}

/// Gives its bottom.
double overlay_compare::addPickHeading() {
    // The result is where the search bar starts: title, name bar and "to" line take 80 + 90 + 50 =
    // 220 below the top of the safe box.
    const double width = page_.width();
    const double top = safeBox().top();
    page_
        .add<QV_Text>("COMPARE PROFILES", titleFont(kTitleSize).in(kWhite),
                      oneLine(width - 2 * kCloseButtonWidth))
        .atY(top + kTitleHeight / 2);

    const AccountRecord& account = options_.profile1;
    const Node& bar =
        page_.add<Rect>(width, kNameBarHeight, setup().COLOR_SECONDARY).topAt(top + kTitleHeight);
    auto& identity = page_.add<Group>();
    // The room leaves out the avatar's diameter, the gap beside it and a margin at either end,
    // whether or not there is a picture.
    const Node& name =
        identity.add<QV_Text>(cutName(account.displayName(), kLongestName, kCutName), bold(kNameSize),
                              oneLine(width - 3 * kCardMargin - 2 * kAvatarRadius));
    if (account.profile_picture())
        addAvatar(identity, {account.username(), account.profile_picture(), kAvatarRadius})
            .leftOf(name, kCardMargin);
    // Placed once the avatar is in the group, so that picture and name are positioned as one.
    identity.inside(bar);

    page_.add<QV_Text>("to", titleFont(kTitleSize).in(kWhite)).atY(bar.bottom() + kToHeight / 2);
    return bar.bottom() + kToHeight;
}

void overlay_compare::buildFightPage() {
    // The button lies over the fight, so it would show in the screenshot; it comes back after the
    // time that the page allows for taking one.
    const auto keepButtonOutOfPicture = [this] {
        closeButton_->setVisible(false);
        after(FightPage::kScreenshotMs, [this] { closeButton_->setVisible(true); });
    };
    fight_ = page_
                 .add<FightPage>({.box = metrics().screenRect(),
                                  .profile1 = options_.profile1,
                                  .profile2 = *options_.profile2,
                                  .onScreenshotBegin = keepButtonOutOfPicture})
                 .at(-metrics().centre());
}

void overlay_compare::searchAccount(const QString& term, bool isSearch) {
    logEvent("start_scrape");
    const auto take = guarded([this](const LookupAnswer& answer) { takeOpponent(answer); });
    // Only the first answer may raise an alert; a later one that fails is dropped quietly by
    // takeOpponent(). The term is copied because the answer comes after this call has returned.
    const auto onFirstAnswer = [term, take = take](const LookupAnswer& answer) mutable {
        alertAbout(answer, term);
        take(answer);
    };
    // Must come before find(), so that a slow answer to an earlier lookup does not put its account
    // in place of this one.
    finder_->dropEarlierLookups();
    finder_->find(
        {.username = term, .isSearch = isSearch, .onFirstAnswer = onFirstAnswer, .onLaterAnswer = take});
}

void overlay_compare::takeOpponent(const LookupAnswer& answer) {
    if (answer.verdict != LookupAnswer::Verdict::Good)
        return;
    // Set before update(), which stores a copy of the record.
    answer.record.setTracking(trackedList().contains(answer.record.username()));
    update(std::nullopt, answer.record);
}

}  // namespace vl
