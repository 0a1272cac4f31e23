// The main scene's way from a request to the account screen.

#include "core/globals.h"
#include "core/logger.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "data/records/history_entry.h"
#include "data/records/tracked_list.h"
#include "screens/common/confirmation.h"
#include "screens/lookup/account_finder.h"
#include "screens/main/card_header.h"
#include "screens/main/scene_main.h"
#include "screens/main/tab_profile.h"

namespace vl {
namespace {

// Compared with the whole error text, so it must match to the letter, full stop included.
constexpr char kNotFoundMessage[] = "Account not found.";

const char* eventOf(AccountFinder::Step step) {
    switch (step) {
    case AccountFinder::Step::Search: return "startSearch";
    case AccountFinder::Step::SearchFailed: return "searchError";
    case AccountFinder::Step::SearchFoundNothing: return "searchFail";
    case AccountFinder::Step::Lookup: return "startScrape";
    case AccountFinder::Step::ResultsOpened: return "openSearchResults";
    default: return "closeSearchResults";
    }
}

}  // namespace

void scene_main::addFinder() {
    const auto onPick = [this](const QString& id) {
        logEvent("searchResultSelected");
        // A tracked account opens in the Profile tab, any other over the pages.
        searchAccount({.username = id, .openGoals = trackedList().contains(id)});
    };
    finder_ = &add<AccountFinder>(
        {.onPick = onPick, .onStep = [](AccountFinder::Step step) { logEvent(eventOf(step)); }});
}

// Asks the finder for an account and opens it on the first answer. Trend items take a path of
// their own. A second answer may follow when the first came from local data; the two callbacks
// share `awaited` to tell whether a screen is still waiting.
void scene_main::searchAccount(const LookupRequest& request) {
    if (request.trendItem)
        return getTrendItem(request);
    // The account that was opened from what the app had at hand, until the backend has answered for it.
    const auto awaited = std::make_shared<QString>();
    // The callbacks run after the caller's request may be gone, so they share a copy.
    const auto asked = std::make_shared<const LookupRequest>(request);
    const auto onFirstAnswer = [=, this](const LookupAnswer& answer) {
        if (answer.fromLocal)
            *awaited = answer.record.username();
        firstAnswer(*asked, answer);
    };
    const auto onLaterAnswer = [=, this](const LookupAnswer& answer) {
        // Takes the name and empties it in one step, so it counts as awaited only once. If "ann"
        // was opened from local data, the later answer gets "ann"; if not, it gets an empty
        // string.
        laterAnswer(answer, std::exchange(*awaited, {}));
    };
    finder_->find({.username = request.username,
                   .isSearch = request.isSearch,
                   .item = request.item,
                   .onFirstAnswer = onFirstAnswer,
                   .onLaterAnswer = onLaterAnswer});
}

void scene_main::firstAnswer(const LookupRequest& request, const LookupAnswer& answer) {
    switch (answer.verdict) {
    case LookupAnswer::Verdict::Error:
        logEvent("ScrapeBad");
        // Other errors say nothing about whether the account exists, so only this text leads to
        // the offer to untrack.
        if (request.isTracked && answer.errorMessage == kNotFoundMessage)
            offerToUntrack(request.username);
        break;
    case LookupAnswer::Verdict::Missing:
        logEvent("Scrape404");
        // An unknown name is treated by where it came from: a tracked account may be dropped,
        // while a typed name ends in an empty list of results.
        if (request.isTracked)
            offerToUntrack(request.username);
        else
            finder_->showSearchResults(request.username, {});
        break;
    case LookupAnswer::Verdict::Invalid:
        logEvent("ScrapeInvalid");
        showAlert({.title = "Uhoh", .message = "Something went wrong. Try it again.", .buttons = {"OK"}});
        break;
    case LookupAnswer::Verdict::Good:
        logEvent("ScrapeGood");
        // Comes before the screen is made, so that the screen is built with the new tracked list
        // in place.
        takeTrackedList(answer.record);
        if (request.openGoals)
            addProfile(ShownProfile(answer.record, answer.fromLocal));
        else
            loadProfile(answer.record, answer.fromLocal);
        break;
    }
}

void scene_main::laterAnswer(const LookupAnswer& answer, const QString& awaited) {
    if (answer.verdict == LookupAnswer::Verdict::Good) {
        logEvent("part2ScrapeGood");
        takeTrackedList(answer.record);
        return updateAccountScreens(answer.record);
    }
    logEvent("part2ScrapeBad");
    // Empty means that no screen was opened from local data, so none is waiting.
    if (awaited.isEmpty())
        return;
    // Nothing more will come: the cards keep what they have and stop their spinners.
    const AccountRecord nothingNew;
    // The record carries only the name, which is enough for the screens to tell whom the answer is
    // for.
    nothingNew.setUsername(awaited);
    updateAccountScreens(nothingNew);
}

void scene_main::updateAccountScreens(const AccountRecord& record) {
    if (overlay_) {
        // Stays true only if it was true and the answer is for someone else. With "ann" open from
        // local data, an answer for "bob" leaves it true and one for "ann" makes it false.
        overlayIsLocal_ &= overlay_->username() != record.username();
        overlay_->update(record);
    }
    if (profileTab_)
        profileTab_->update(record);
}

void scene_main::getTrendItem(const LookupRequest& request) {
    logEvent("selectTrendItem");
    // A record that is complete enough is shown without a request, and as final: false means that
    // no later answer is awaited.
    if (request.item && request.item->isFitToShow())
        return loadProfile(*request.item, false);
    finder_->findTrendItem(request.username, [this, username = request.username](const ApiReply& reply) {
        if (LookupAnswer::from(reply).verdict == LookupAnswer::Verdict::Missing) {
            showAlert({.title = "Does not exist",
                       .message = '@' + username + " not found. Please check spelling and only type the " +
                                  setup().social_network + " username.",
                       .buttons = {"OK"}});
        } else if (const auto record = reply.item()) {
            loadProfile(*record, false);
        }
    });
}

void scene_main::takeTrackedList(const AccountRecord& record) {
    // A reply without the list leaves the stored one untouched, which is different from a reply
    // with an empty list.
    if (const auto promotions = record.promotions()) {
        trackedList().replace(*promotions);
        updateHome();
    }
}

void scene_main::offerToUntrack(const QString& username) {
    // The user may confirm much later, so the action is guarded against the scene having gone.
    askToConfirm("Does not exist",
                 '@' + username + " not found or username was changed. " + translate("stop_tracking"),
                 guarded([this, username] { unTrackAccount(username); }));
}

void scene_main::unTrackAccount(const QString& username) {
    QVG().API->delete_promotion(*this, username, {.onFinish = [this, username](const ApiReply& reply) {
        // On an error the local list stays as it is, in step with the backend. Otherwise the name
        // is removed first, because both refreshes below read the list.
        if (const auto error = reply.error())
            return debugLine("scene_main", {"unTrackAccount", username, error->message});
        trackedList().remove(username);
        refreshHome();
        reloadProfileTab();
    }});
}

// Replaces the account screen over the pages. The record is saved as the last profile before the
// screen is made, and the old screen is cleaned before overlayIsLocal_ is set for the new one.
void scene_main::loadProfile(const AccountRecord& record, bool fromLocal) {
    logEvent("openProfile");
    prepareForScreen(record);
    saveFile().setLastProfile(ShownProfile(record, fromLocal).json());

    const auto onTracking = [this](const AccountRecord&, bool didTrack) {
        // Cleared before trackingChanged(), so that the refresh it starts no longer finds the old
        // goal profile.
        if (didTrack)
            saveFile().setLastGoalProfile({});
        trackingChanged(didTrack);
    };
    overlay_.clean();
    overlayIsLocal_ = fromLocal;
    overlay_ = frontLayer_
                   ->add<profile>({.profile = record,
                                   .fromLocal = fromLocal,
                                   .profileTrackingCallback = guarded(onTracking),
                                   .reloadMe = guarded([this] { reloadOverlay(); }),
                                   .callBack = [this](const AccountRecord& shown) { overlayClosed(shown); }})
                   .at(metrics().centre());
    overlay_->show();
    // While the screen is open the header shares this account. overlayClosed() gives the action
    // back to the page below by way of makeCurrent().
    header_->setOnShare(overlay_->guarded([this] { overlay_->share(); }));
}

void scene_main::overlayClosed(const AccountRecord& record) {
    addToHistory(record);
    makeCurrent(currentPage_.get());
    // With the tracked list still open, Home is left alone; the list's own callback updates it if
    // a reload is due.
    if (!trackingList_)
        updateHome();
}

void scene_main::reloadOverlay() {
    if (!overlay_)
        return;
    // The timer belongs to the screen, so closing the screen for good also drops the reload.
    overlay_->after(kReloadDelayMs, [this] {
        if (!overlay_->isVisible())
            return;
        const profile::Place place = overlay_->place();
        // The record is copied because loadProfile() cleans the screen that owns it while still
        // using its argument. The place is read beforehand for the same reason, and afterwards
        // overlay_ is the new screen.
        loadProfile(AccountRecord(overlay_->record()), overlayIsLocal_);
        overlay_->comeBackTo(place);
    });
}

// The open list no longer matches, so it is closed. A newly tracked account makes Home fetch the
// list again; otherwise a redraw from what is stored will do.
void scene_main::trackingChanged(bool didTrack) {
    trackingList_.clean();
    if (didTrack)
        refreshHome();
    else
        updateHome();
}

}  // namespace vl
