#pragma once

#include <map>
#include <typeindex>

#include "core/metrics.h"
#include "data/records/account_record.h"
#include "kit/base/overlay.h"

namespace vl {

class Card;
class CardStack;
struct AnalysisPair;

/// The account screen: one account as a stack of cards, and the way to every page about it. Its origin is its
/// centre. It works on the record that it is given, so its creator sees whatever is merged into that.
class profile : public View {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
        /// Between the header and the footer, without a top bar or a tracking row of its own.
        bool isTab = false;
        /// Takes the place of the record's user name.
        std::optional<QString> parsed_username;
        AccountRecord profile;
        /// The record is the page reader's early answer: the cards wait for the first `update`.
        bool fromLocal = false;

        // These two follow a backend call that may outlive the screen: pass them through `Owner::guarded`.

        /// Tracking has started, or stopped.
        std::function<void(const AccountRecord&, bool didTrack)> profileTrackingCallback;
        /// Asks for a new screen in place of this one: tracking has stopped, or a tracked list has come.
        Callback reloadMe;

        /// The screen has been hidden.
        std::function<void(const AccountRecord&)> callBack;
    };

    /// Where the stack is scrolled to, told by its cards, so that a new screen of the account comes back to
    /// the same place although it may stack other cards.
    struct Place {
        /// The card at the top of the view and every one below it.
        std::vector<std::type_index> cards;
        /// How far the top of the view lies below the top of the first of them.
        double depth = 0;
    };

    explicit profile(Options options);

    /// As it was when the screen was built.
    const QString& username() const { return username_; }
    const AccountRecord& record() const { return options_.profile; }

    void show();

    /// Leaves the screen invisible, for its creator to show again or to clean.
    void hide();

    /// Merges a later answer into the record and redraws the cards. One for another account is ignored.
    void update(const AccountRecord& data);

    /// Turns the account into a picture for the share sheet.
    void share();
    bool isSharing() const;

    Place place() const;
    /// Scrolls to the first card of the place that this screen stacks too.
    void comeBackTo(const Place& place);

    /// Follows the tracked lists that the backend sends, and asks for a new screen on each of them: it brings
    /// the account's latest series, and may have added or dropped the account.
    void startApiListener();
    void stopApiListener() { apiListener_.cancel(); }

private:
    // The frame and the record: profile.cpp.
    void addTopBar(const Node& background);
    void readRecord();
    void trackAccountPopup();

    /// On the next milestone that the account has reached, if there is one.
    void congratulate();

    /// Asks for a new screen, but not while a page opened from the screen is there: what the user does on it
    /// would be lost.
    void reloadWhenUncovered();
    /// Whether the screen, or one of its cards, has a page open: an editor, a graph, a card's own pane.
    bool isCovered() const;

    // The cards, from the top: profile_cards.cpp.
    void stackCards();
    void stackActionBar();
    void stackHeader();
    void stackTrackingRow();
    void stackCampaigns();
    template <class EventsCard, class Editor>
    void stackEvents(const QString& openEvent, Callback& rebuild);
    void stackDashboard();
    void stackAnalysis();
    void stackMonthlyChange();
    void stackDeletedPosts();
    void stackPrediction();
    void stackPostValue();
    void stackSocialStrength();
    void stackHashtags();
    void stackPostSchedule();
    void stackPostsChart();

    double stackedWidth() const { return options_.width - 2 * kCardMargin; }

    /// Runs after every merge, in the order of these calls.
    void onUpdate(Callback refresh) { updates_.push_back(std::move(refresh)); }

    /// Stacks a card that has no `update`: `make` adds it to the stack, now and in place of the old one after
    /// every merge. Gives the means to rebuild it at other times.
    Callback stackRebuilt(std::function<Card&()> make);

    // The pages above the screen: profile_pages.cpp.
    void openGraph(const QString& statKey, const PromotionRecord& promotion);
    void openGraphAnalysis(const AnalysisPair& pair, const PromotionRecord& promotion);
    void openLiveGraph();
    void openCalendar();
    void openAdCampaign();
    void openDeletedPosts();

    void openCompare();
    void updateCompare();

    /// Shows a page in place of the last one of its kind. It ends with the screen at the latest.
    template <class Page>
    Page& open(typename Page::Options options) {
        Weak<Node>& last = pages_[typeid(Page)];
        last.clean();
        Page& page = present<Page>(*this, std::move(options));
        last = page;
        return page;
    }

    /// The page of that kind, or null once it is gone.
    template <class Page>
    Page* opened() const {
        const auto found = pages_.find(typeid(Page));
        return found == pages_.end() ? nullptr : static_cast<Page*>(found->second.get());
    }

    Options options_;
    QString username_;
    /// Nothing for an account that is not tracked.
    std::optional<PromotionRecord> promotion_;
    /// The latest that an answer has brought.
    std::optional<Sentiments> statistics_;

    CardStack* stack_ = nullptr;
    std::vector<Callback> updates_;
    Callback rebuildCampaigns_;
    Callback rebuildGoals_;
    Callback rebuildAlerts_;
    std::map<std::type_index, Weak<Node>> pages_;
    BackActionHandle backAction_;
    Task apiListener_;
    Task milestoneCheck_;
    Weak<Node> milestone_;
    Task reloadWait_;
};

}  // namespace vl
